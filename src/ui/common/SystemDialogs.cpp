#include "ui/common/SystemDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace quarvel::ui {

platform::MessageBoxes::Answer QtMessageBoxes::show(QWidget* owner, const QString& text, Icon icon,
                                                    Buttons buttons, const QString& caption) {
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    caption, QString{}, QMessageBox::NoButton, owner);
    if (owner) {
        box.setWindowModality(Qt::WindowModal);
        // A window kept above all others would otherwise cover the box that it raised.
        if (owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    // A bare carriage return ends a line in the program's messages; Qt only breaks at '\n'.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    box.setTextFormat(Qt::PlainText);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool QtPrintDialogs::printerInstalled() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool QtPrintDialogs::choosePrinter(QWidget* owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, owner);
    // One page, or a few for a long search: choosing pages would only get in the way.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::preview(QWidget* owner, QPrinter& printer, const Paint& paint) {
    QPrintPreviewDialog dialog(&printer, owner);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(target); });
    dialog.exec();
}

QString QtPrintDialogs::saveFileName(QWidget* owner, const QString& caption,
                                     const QString& proposedPath, const QString& filter) {
    return QFileDialog::getSaveFileName(owner, caption, proposedPath, filter);
}

} // namespace quarvel::ui
