/*
 * Gives a window four actions, Print, Print Preview, Save as PDF and Copy. Each asks m_current for
 * the sheet at the moment it runs and does nothing when none is returned. Print and Preview set up
 * a high-resolution printer with the locale's paper. Print falls back to offering a PDF when no
 * printer is installed. Save as PDF proposes a name in the documents folder, and failures appear
 * in a critical message box.
 */
#include "ui/print/SheetCommands.h"

#include "shell/Text.h"
#include "ui/print/SheetDocument.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

namespace quarvel::ui {

namespace {

// The sheet's name as a file name that every system takes.
QString fileNameFor(const catalogue::Sheet& sheet) {
    // A find sheet adds its query with runs of blanks collapsed: title "Find" and query "  rose
    // quartz " give "Find rose quartz".
    QString name = sheet.title;
    if (const auto* find = std::get_if<catalogue::FindSheet>(&sheet.content))
        name = (name + QLatin1Char(' ') + find->query.simplified()).trimmed();
    // Characters that Windows forbids in file names, and control characters, become '-': "a/b:c"
    // gives "a-b-c".
    for (QChar& c : name)
        if (QStringView(u"\\/:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    // The name keeps at most 100 characters before ".pdf". A leading dot gets '_' in front, so the
    // file is not hidden on Unix systems: ".x" gives "_.x.pdf".
    name = name.left(100).trimmed();
    if (name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    return name + QLatin1String(".pdf");
}

void prepare(QPrinter& printer, const catalogue::Sheet& sheet) {
    // The paper is Letter in US-customary locales and A4 elsewhere, with 15 mm margins; the
    // document name is the sheet title.
    printer.setPageLayout(sheetPageLayout(localePaper(QLocale())));
    printer.setDocName(sheet.title);
}

} // namespace

// addAction reads m_window, which is declared, and so initialised, before the four action members.
// Both the actions and this object have the window as parent.
SheetCommands::SheetCommands(platform::Services& services, QWidget* window, CurrentSheet current)
    : QObject(window)
    , m_services(services)
    , m_window(window)
    , m_current(std::move(current))
    , m_print(addAction("mnuPrint", QStringLiteral("&Print...")))
    , m_preview(addAction("mnuPrintPreview", QStringLiteral("Print Pre&view...")))
    // "&PDF" would share its key with "&Print".
    , m_savePdf(addAction("mnuSavePdf", QStringLiteral("Save as P&DF...")))
    , m_copy(addAction("mnuCopy", QStringLiteral("&Copy"))) {
    // Only Print and Copy get standard shortcuts; Preview and Save as PDF have none.
    m_print->setShortcut(QKeySequence::Print);
    m_copy->setShortcut(QKeySequence::Copy);
    connect(m_print, &QAction::triggered, this, &SheetCommands::printSheet);
    connect(m_preview, &QAction::triggered, this, &SheetCommands::previewSheet);
    connect(m_savePdf, &QAction::triggered, this, &SheetCommands::saveSheet);
    connect(m_copy, &QAction::triggered, this, &SheetCommands::copySheet);
}

QAction* SheetCommands::addAction(const char* name, const QString& text) {
    auto* action = new QAction(text, m_window);
    action->setObjectName(QLatin1String(name));
    return action;
}

void SheetCommands::setAvailable(bool available) {
    for (QAction* action : {m_print, m_preview, m_savePdf, m_copy})
        action->setEnabled(available);
}

void SheetCommands::complain(const QString& text) {
    m_services.messages.show(m_window, text, platform::MessageBoxes::Icon::Critical,
                             platform::MessageBoxes::Buttons::Ok, shell::applicationTitle());
}

// Without a printer there is nothing to choose in the print dialog (Windows shows none at all);
// a PDF is what the user can still have.
void SheetCommands::offerPdf(const catalogue::Sheet& sheet) {
    using platform::MessageBoxes;
    const MessageBoxes::Answer answer = m_services.messages.show(
        m_window,
        QStringLiteral("No printer is installed. Do you want to save the page as a PDF document "
                       "instead?"),
        MessageBoxes::Icon::Information, MessageBoxes::Buttons::YesNo, shell::applicationTitle());
    if (answer == MessageBoxes::Answer::Yes)
        saveAs(sheet);
}

void SheetCommands::printSheet() {
    const std::optional<catalogue::Sheet> sheet = m_current();
    if (!sheet)
        return;
    if (!m_services.printing.printerInstalled()) {
        offerPdf(*sheet);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, *sheet);
    if (!m_services.printing.choosePrinter(m_window, printer))
        return;
    // paintSheet returns the number of pages drawn, and 0 when the painter could not start. When
    // the printer has no name, the message names its output file instead.
    if (paintSheet(*sheet, printer) == 0)
        complain(QStringLiteral("The page could not be printed on \"%1\".")
                     .arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                          : printer.printerName()));
}

void SheetCommands::previewSheet() {
    const std::optional<catalogue::Sheet> sheet = m_current();
    if (!sheet)
        return;
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, *sheet);
    // The callback refers to the local sheet, so it may be called only while preview runs.
    m_services.printing.preview(m_window, printer,
                                [&sheet](QPrinter* target) { paintSheet(*sheet, *target); });
}

QString SheetCommands::proposedPath(const catalogue::Sheet& sheet) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When no documents folder is known, the home folder is proposed.
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileNameFor(sheet));
}

void SheetCommands::saveSheet() {
    if (const std::optional<catalogue::Sheet> sheet = m_current())
        saveAs(*sheet);
}

void SheetCommands::saveAs(const catalogue::Sheet& sheet) {
    QString path = m_services.printing.saveFileName(m_window, QStringLiteral("Save as PDF"),
                                                    proposedPath(sheet),
                                                    QStringLiteral("PDF documents (*.pdf)"));
    // An empty path writes nothing.
    if (path.isEmpty())
        return;
    // ".pdf" is added only when the name has no suffix: "notes" becomes "notes.pdf", while
    // "notes.txt" stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(".pdf");
    QString error;
    // The PDF's paper follows the locale, as it does for printing.
    if (!writeSheetPdf(sheet, path, localePaper(QLocale()), &error))
        complain(QStringLiteral("The page could not be saved as \"%1\": %2")
                     .arg(QDir::toNativeSeparators(path), error));
}

void SheetCommands::copySheet() {
    // The clipboard takes ownership of the data made by sheetMimeData.
    if (const std::optional<catalogue::Sheet> sheet = m_current())
        QGuiApplication::clipboard()->setMimeData(sheetMimeData(*sheet));
}

} // namespace quarvel::ui
