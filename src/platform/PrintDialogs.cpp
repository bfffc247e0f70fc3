#include "platform/PrintDialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace quarvel::platform {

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

} // namespace quarvel::platform
