/*
 * Starts the program: the command line is answered first, and only when it returns no status does
 * the program check for a display and for toolkit arguments it can pass on, then build its
 * windows. runWindows wires the system's own service classes into one Services bundle, hands it to
 * the Application and enters the event loop once the application has started.
 */
#include "catalogue/Find.h"
#include "platform/Console.h"
#include "platform/Display.h"
#include "platform/Services.h"
#include "platform/UserServices.h"
#include "shell/CommandLine.h"
#include "ui/Application.h"
#include "ui/common/AppIcon.h"
#include "ui/common/SystemDialogs.h"
#include "ui/print/SheetFile.h"

#include <QApplication>

#include <cstdlib>

using namespace quarvel;
using platform::TerminalStream;

namespace {

// Each complaint goes to standard error as one line, prefixed with the program's name and ended
// with a newline.
void complain(const QString& line) {
    platform::writeToTerminal(TerminalStream::Errors, QStringLiteral("quarvel: ") + line + u'\n');
}

// Qt gives up on a display it cannot open with a fatal message and an abort; say it plainly
// and leave with an error status instead.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Only the first line of Qt's fatal message is kept, so the complaint stays one line; _Exit
    // ends the process here, so the handler never returns to Qt's abort and no destructors run.
    if (type == QtFatalMsg) {
        complain(QStringLiteral("cannot open a display: ") + message.section(u'\n', 0, 0));
        std::_Exit(EXIT_FAILURE);
    }
    // Debug and info messages are dropped; every other kind passes through unchanged.
    if (type != QtDebugMsg && type != QtInfoMsg)
        platform::writeToTerminal(TerminalStream::Errors, message + u'\n');
}

// The program with its windows, over the system's own services.
int runWindows(platform::ToolkitArguments& toolkit) {
    // The handler is in place only while QApplication is constructed, which is where a display
    // that cannot be opened is reported; the previous handler comes back right after.
    const QtMessageHandler previous = qInstallMessageHandler(startupMessageHandler);
    QApplication app(toolkit.argc(), toolkit.argv());
    qInstallMessageHandler(previous);
    QApplication::setApplicationName(QStringLiteral("Quarvel"));
    QApplication::setWindowIcon(ui::programIcon());
    // Only leaving the exit window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // The services are locals of this function, so they outlive application and the event loop;
    // Services holds only references to them.
    ui::QtMessageBoxes messages;
    platform::DesktopBrowser browser;
    platform::UserInstanceGuard instance;
    platform::UserSettingsStore settings;
    platform::SystemClock clock;
    platform::TimerSeededRandom random;
    platform::RealProcess process;
    ui::QtPrintDialogs printing;
    platform::Services services{messages, browser, instance, settings,
                                clock,    random,  process,  printing};

    ui::Application application(services);
    // When start returns false the program leaves with a success status and no event loop is
    // entered.
    if (!application.start())
        return EXIT_SUCCESS;
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    // Comes first so that the command line's answers below can reach the terminal.
    platform::useParentConsole();
    const QStringList arguments = platform::commandLineArguments(argc, argv);
    // A command line that asks for something answered without windows (it is handed the catalogue
    // search and the sheet writer) returns its exit status here, before any display is needed.
    if (const auto status =
            shell::answerCommandLine(arguments, catalogue::findLines, ui::writeRequestedSheet))
        return *status;
    // A missing display is named in one line here, rather than left to Qt's fatal message.
    if (const QString missing = platform::missingDisplay(); !missing.isEmpty()) {
        complain(missing);
        return EXIT_FAILURE;
    }
    platform::ToolkitArguments toolkit(argc, argv, arguments);
    // Status 2, apart from the general failure status, marks an argument that could not be passed
    // to the toolkit.
    if (!toolkit.refused().isEmpty()) {
        complain(QStringLiteral("'%1' cannot be read in this system's code page, so it is not "
                                "handed on to the toolkit.")
                     .arg(toolkit.refused().simplified()));
        return 2;
    }
    return runWindows(toolkit);
}
