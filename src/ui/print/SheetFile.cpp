/*
 * Serves the command line's PDF request without a window. It switches to a headless platform and
 * mutes the toolkit's messages, except a fatal one. It then builds the single GUI application
 * object that fonts and painting need, looks up the requested sheet and writes it on the locale's
 * paper. The result is one of three outcomes, and only a failure carries an error text.
 */
#include "ui/print/SheetFile.h"

#include "catalogue/Sheet.h"
#include "platform/Console.h"
#include "platform/Display.h"
#include "ui/print/SheetDocument.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScopeGuard>

#include <cstdlib>

namespace quarvel::ui {

shell::PdfOutcome writeRequestedSheet(const shell::PdfRequest& request) {
    using shell::PdfOutcome;
    platform::useHeadlessPlatform();
    // Only the program's own answer goes to the terminal, not the toolkit's remarks on the session.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
            // Every message short of fatal is dropped. A fatal one prints only its first line
            // after the program's name and ends the process at once, without exit handlers.
            if (type != QtFatalMsg)
                return;
            platform::writeToTerminal(platform::TerminalStream::Errors,
                                      QStringLiteral("quarvel: ") +
                                          message.section(QLatin1Char('\n'), 0, 0) +
                                          QLatin1Char('\n'));
            std::_Exit(EXIT_FAILURE);
        });
    // Puts the earlier handler back on every return path, the early one for an unnamed sheet
    // included.
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    int argc = 1;
    char name[] = "quarvel";
    char* argv[] = {name, nullptr};
    const QGuiApplication app(argc, argv);
    const std::optional<catalogue::Sheet> sheet =
        catalogue::requestedSheet(request.name, request.search);
    if (!sheet)
        return {PdfOutcome::Result::NothingNamed, QString()};
    QString error;
    if (!writeSheetPdf(*sheet, request.file, localePaper(QLocale::system()), &error))
        return {PdfOutcome::Result::Failed, error};
    return {PdfOutcome::Result::Written, QString()};
}

} // namespace quarvel::ui
