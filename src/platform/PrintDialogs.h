#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace quarvel::platform {

// The platform's dialogs for printing a page and for choosing where to save one.
class PrintDialogs {
public:
    using Paint = std::function<void(QPrinter* printer)>;

    virtual ~PrintDialogs() = default;
    // Whether the system has a printer to print on at all.
    virtual bool printerInstalled() = 0;
    // The print dialog over printer; true when the user chose to print.
    virtual bool choosePrinter(QWidget* owner, QPrinter& printer) = 0;
    // The print preview: paint draws the pages on printer as often as the preview needs them,
    // and once more when the user prints from there.
    virtual void preview(QWidget* owner, QPrinter& printer, const Paint& paint) = 0;
    // The file dialog that asks where to save, starting at proposedPath; the path chosen, or an
    // empty text when the user cancels.
    virtual QString saveFileName(QWidget* owner, const QString& caption,
                                 const QString& proposedPath, const QString& filter) = 0;
};

} // namespace quarvel::platform
