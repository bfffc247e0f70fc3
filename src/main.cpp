#include "catalogue/Find.h"
#include "catalogue/Sheet.h"
#include "platform/Console.h"
#include "platform/Services.h"
#include "shell/CommandLine.h"
#include "ui/Application.h"
#include "ui/common/AppIcon.h"
#include "ui/print/SheetDocument.h"

#include <QApplication>
#include <QLocale>
#include <QScopeGuard>

#include <cstdlib>

namespace {

#ifndef Q_OS_WIN
bool displayConfigured() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
#endif

// Qt gives up on a display it cannot open with a fatal message and an abort; say it plainly
// and leave with an error status instead.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    using quarvel::platform::TerminalStream;
    if (type == QtFatalMsg) {
        quarvel::platform::writeToTerminal(TerminalStream::Errors,
                                           QStringLiteral("quarvel: cannot open a display: ") +
                                               message.section(QLatin1Char('\n'), 0, 0) +
                                               QLatin1Char('\n'));
        std::_Exit(EXIT_FAILURE);
    }
    if (type != QtDebugMsg && type != QtInfoMsg)
        quarvel::platform::writeToTerminal(TerminalStream::Errors, message + QLatin1Char('\n'));
}

// --pdf: lays a sheet out without a window, so it needs fonts but no display.
quarvel::shell::PdfOutcome writeSheet(const quarvel::shell::PdfRequest& request) {
    using quarvel::shell::PdfOutcome;
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Only the program's own answer goes to the terminal, not the toolkit's remarks on the session.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtFatalMsg)
                return;
            quarvel::platform::writeToTerminal(quarvel::platform::TerminalStream::Errors,
                                               QStringLiteral("quarvel: ") +
                                                   message.section(QLatin1Char('\n'), 0, 0) +
                                                   QLatin1Char('\n'));
            std::_Exit(EXIT_FAILURE);
        });
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    int argc = 1;
    char name[] = "quarvel";
    char* argv[] = {name, nullptr};
    const QGuiApplication app(argc, argv);
    const std::optional<quarvel::catalogue::Sheet> sheet =
        request.search ? std::optional(quarvel::catalogue::findSheet(request.name))
                       : quarvel::catalogue::namedSheet(request.name);
    if (!sheet ||
        (request.search && std::get<quarvel::catalogue::FindSheet>(sheet->content).ranking.empty()))
        return {PdfOutcome::Result::NothingNamed, QString()};
    QString error;
    if (!quarvel::ui::writeSheetPdf(*sheet, request.file,
                                    quarvel::ui::localePaper(QLocale::system()), &error))
        return {PdfOutcome::Result::Failed, error};
    return {PdfOutcome::Result::Written, QString()};
}

} // namespace

int main(int argc, char* argv[]) {
    using quarvel::platform::TerminalStream;
    quarvel::platform::useParentConsole();
    const QStringList arguments = quarvel::platform::commandLineArguments(argc, argv);
    if (const auto status =
            quarvel::shell::answerCommandLine(arguments, quarvel::catalogue::findLines, writeSheet))
        return *status;
#ifndef Q_OS_WIN
    if (!displayConfigured()) {
        quarvel::platform::writeToTerminal(
            TerminalStream::Errors,
            QStringLiteral("quarvel: no display found (DISPLAY and WAYLAND_DISPLAY are not "
                           "set); start Quarvel from a graphical session.\n"));
        return EXIT_FAILURE;
    }
#endif
    quarvel::platform::ToolkitArguments toolkit(argc, argv, arguments);
    if (!toolkit.refused().isEmpty()) {
        quarvel::platform::writeToTerminal(
            TerminalStream::Errors,
            QStringLiteral("quarvel: '%1' cannot be read in this system's code page, so it is not "
                           "handed on to the toolkit.\n")
                .arg(toolkit.refused().simplified()));
        return 2;
    }
    const QtMessageHandler previous = qInstallMessageHandler(startupMessageHandler);
    QApplication app(toolkit.argc(), toolkit.argv());
    qInstallMessageHandler(previous);
    QApplication::setApplicationName(QStringLiteral("Quarvel"));
    QApplication::setWindowIcon(quarvel::ui::programIcon());
    // Only leaving the exit window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    using namespace quarvel;
    platform::QtMessageBoxes messages;
    platform::DesktopBrowser browser;
    platform::UserInstanceGuard instance;
    platform::UserSettingsStore settings;
    platform::SystemClock clock;
    platform::TimerSeededRandom random;
    platform::RealProcess process;
    platform::QtPrintDialogs printing;
    platform::Services services{messages, browser, instance, settings,
                                clock,    random,  process,  printing};

    ui::Application application(services);
    if (!application.start())
        return EXIT_SUCCESS;
    return QApplication::exec();
}
