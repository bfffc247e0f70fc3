#pragma once

// The message boxes and print dialogs the program puts to its user, as Qt's widgets show them.

#include "platform/MessageBoxes.h"
#include "platform/PrintDialogs.h"

namespace quarvel::ui {

class QtMessageBoxes final : public platform::MessageBoxes {
public:
    Answer show(QWidget* owner, const QString& text, Icon icon, Buttons buttons,
                const QString& caption) override;
};

class QtPrintDialogs final : public platform::PrintDialogs {
public:
    bool printerInstalled() override;
    bool choosePrinter(QWidget* owner, QPrinter& printer) override;
    void preview(QWidget* owner, QPrinter& printer, const Paint& paint) override;
    QString saveFileName(QWidget* owner, const QString& caption, const QString& proposedPath,
                         const QString& filter) override;
};

} // namespace quarvel::ui
