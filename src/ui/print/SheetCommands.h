#pragma once

#include "catalogue/Sheet.h"
#include "platform/Services.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace quarvel::ui {

// Print, Print Preview, Save as PDF and Copy of the sheet that a window shows. The actions belong
// to the window: their shortcuts work while it is the active window, wherever it shows them.
class SheetCommands : public QObject {
    Q_OBJECT
public:
    // What the window shows now; nothing when it shows no sheet.
    using CurrentSheet = std::function<std::optional<catalogue::Sheet>()>;

    SheetCommands(platform::Services& services, QWidget* window, CurrentSheet current);

    QAction* printAction() const { return m_print; }
    QAction* previewAction() const { return m_preview; }
    QAction* savePdfAction() const { return m_savePdf; }
    QAction* copyAction() const { return m_copy; }

    void setAvailable(bool available);

    void printSheet();
    void previewSheet();
    void saveSheet();
    void copySheet();

    // Where Save as PDF proposes to save a sheet: its name, in the documents folder.
    static QString proposedPath(const catalogue::Sheet& sheet);

private:
    QAction* addAction(const char* name, const QString& text);
    void complain(const QString& text);
    void offerPdf(const catalogue::Sheet& sheet);
    void saveAs(const catalogue::Sheet& sheet);

    platform::Services& m_services;
    QWidget* m_window;
    CurrentSheet m_current;
    QAction* m_print;
    QAction* m_preview;
    QAction* m_savePdf;
    QAction* m_copy;
};

} // namespace quarvel::ui
