/*
 * Reads the command line before any window exists and decides whether the terminal alone can
 * answer it: help, version, a --find search or a --pdf export. replyToCommandLine parses the
 * arguments with a QCommandLineParser set up by Options and returns a CommandLineReply holding a
 * status, a text and the stream to use, or nothing when there is nothing to answer.
 * answerCommandLine writes that reply through platform::writeToTerminal and turns it into the exit
 * status. The FindLines and WritePdf callbacks do the search and the export; an empty callback
 * counts as finding nothing or as a failed write.
 */
#include "shell/CommandLine.h"

#include "QuarvelConfig.h"
#include "platform/Console.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace quarvel::shell {

namespace {

// Options that QApplication takes for itself (platform plugin, style, X11 session and the like)
// go through unlisted, so that a start with them keeps working.
void addToolkitOptions(QCommandLineParser& parser) {
    // Each toolkit option is hidden from help. Those given a value name consume a value, so
    // "-style fusion" takes "fusion" rather than leaving it as a stray NAME that would be reported
    // as unexpected.
    const auto add = [&parser](const QString& name, const QString& valueName) {
        QCommandLineOption option(name, QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "icon", "name",
          "style", "stylesheet", "qmljsdebugger"})
        add(QString::fromLatin1(name), QStringLiteral("value"));
    for (const char* name : {"reverse", "widgetcount", "testability", "nograb", "dograb"})
        add(QString::fromLatin1(name), QString());
}

QString programName(const QStringList& arguments) {
    // Only the file name of the first argument appears in messages, so "/usr/bin/quarvel" gives
    // "quarvel". A path with no file name part falls back to "quarvel".
    const QString name = QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("quarvel") : name;
}

// One line, even for an argument with line breaks in it.
CommandLineReply usageError(const QString& program, const QString& error) {
    // A usage error gives status 2 on stderr. For program "quarvel" and error "Unknown option
    // 'x'." the text is "quarvel: Unknown option 'x'. Try 'quarvel --help'.", and simplified()
    // folds any line breaks into spaces.
    return {2, QStringLiteral("%1: %2 Try '%1 --help'.\n").arg(program, error.simplified()), true};
}

CommandLineReply findReply(const QString& program, const QString& query, const FindLines& find) {
    // Results go out as status 0, one line each with a final newline. No match, or no callback at
    // all, gives status 1 with a message on stderr.
    const QStringList lines = find ? find(query) : QStringList{};
    if (lines.isEmpty())
        return {1,
                QStringLiteral("%1: no stone serves what \"%2\" names.\n")
                    .arg(program, query.simplified()),
                true};
    return {0, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), false};
}

CommandLineReply pdfReply(const QString& program, const PdfRequest& request,
                          const WritePdf& writePdf) {
    // With no writer, the outcome is a failure with empty error text, so the message ends in
    // "cannot write FILE: ".
    const PdfOutcome outcome =
        writePdf ? writePdf(request) : PdfOutcome{PdfOutcome::Result::Failed, QString()};
    switch (outcome.result) {
    case PdfOutcome::Result::Written:
        return {0, QString(), false};
    case PdfOutcome::Result::NothingNamed:
        // The wording follows the request: a search reports that no stone serves the text, while a
        // name reports that nothing is called that.
        return {1,
                (request.search ? QStringLiteral("%1: no stone serves what \"%2\" names.\n")
                                : QStringLiteral("%1: no stone or entry is named \"%2\".\n"))
                    .arg(program, request.name.simplified()),
                true};
    case PdfOutcome::Result::Failed:
        break;
    }
    return {1,
            QStringLiteral("%1: cannot write %2: %3\n")
                .arg(program, request.file, outcome.error.simplified()),
            true};
}

// The program's own options, and the toolkit's unlisted.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the program's version and exit.")};
    QCommandLineOption find{
        QStringLiteral("find"),
        QStringLiteral("Print the stones that serve what TEXT names (several ailments, organs or "
                       "stones separated by commas), best first, one a line: the stone, a tab, how "
                       "many of the terms it serves, a tab, the entries it serves joined by "
                       "\"; \". Exits with status 1 when no stone serves any of them."),
        QStringLiteral("TEXT")};
    QCommandLineOption pdf{
        QStringLiteral("pdf"),
        QStringLiteral("Write the page of the stone or entry NAME, given after the options and "
                       "spelled exactly as the program shows it, to FILE as a PDF document; with "
                       "--find, the page of that search. A name that stands in two lists, such "
                       "as Stress, is taken from the first; add the list as --find writes it, "
                       "\"Stress (Mental illness)\", for the other. Exits with status 1 when "
                       "nothing is so named or the file cannot be written."),
        QStringLiteral("FILE")};

    // Options must register every option before parse(), and it keeps the QCommandLineOption
    // objects so that isSet() and value() can be asked about them afterwards.
    explicit Options(QCommandLineParser& parser) {
        // As QApplication reads its own options: -style and --style alike.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QStringLiteral(
            "A desktop reference on crystal healing: look up a crystal or gemstone, or\n"
            "a disease, a mental condition or an organ to see which stones are held\n"
            "to help it."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(find);
        parser.addOption(pdf);
        parser.addPositionalArgument(QStringLiteral("NAME"),
                                     QStringLiteral("With --pdf: the stone or entry to write."),
                                     QStringLiteral("[NAME]"));
        addToolkitOptions(parser);
    }
};

// --pdf FILE NAME, or --pdf FILE --find TEXT.
CommandLineReply pdfRequestReply(const QString& program, const QCommandLineParser& parser,
                                 const Options& options, const WritePdf& writePdf) {
    const QStringList positional = parser.positionalArguments();
    const bool search = parser.isSet(options.find);
    // An empty FILE, as in --pdf "", is refused before anything is written.
    if (parser.value(options.pdf).isEmpty())
        return usageError(program, QStringLiteral("--pdf needs the name of a file."));
    // Without --find, exactly one NAME is needed. With two or more, the second is reported, so
    // "--pdf a.pdf Ruby Jade" reports 'Jade'. With --find, no NAME may be given at all.
    if (!search && positional.size() != 1)
        return usageError(program,
                          positional.isEmpty()
                              ? QStringLiteral("--pdf needs the name of a stone or entry.")
                              : QStringLiteral("Unexpected argument '%1'.").arg(positional[1]));
    if (search && !positional.isEmpty())
        return usageError(program, QStringLiteral("Unexpected argument '%1'.").arg(positional[0]));
    const PdfRequest request{parser.value(options.pdf),
                             search ? parser.value(options.find) : positional[0], search};
    return pdfReply(program, request, writePdf);
}

} // namespace

std::optional<CommandLineReply>
replyToCommandLine(const QStringList& arguments, const FindLines& find, const WritePdf& writePdf) {
    // Started with an empty argv: there is nothing to read, not even a mistake.
    if (arguments.isEmpty())
        return std::nullopt;
    const QString program = programName(arguments);
    QCommandLineParser parser;
    const Options options(parser);
    // Parse failures such as an unknown option or a missing value become usage errors with status
    // 2.
    if (!parser.parse(arguments))
        return usageError(program, parser.errorText());
    // The checks run in a fixed order: version, help, pdf, stray arguments, find. So "--version
    // --help" prints only the version, and --pdf together with --find is handled as a PDF of the
    // search, never as a printed search.
    if (parser.isSet(options.version))
        return CommandLineReply{0, QStringLiteral("Quarvel " QUARVEL_VERSION "\n")};
    if (parser.isSet(options.help)) {
        // Qt's usage line names the executable only once an application object exists.
        const QString usage = QStringLiteral("Usage: %1 [options] [NAME]\n").arg(program);
        // The first line of helpText() is Qt's own usage line, so section(…, 1) drops it and keeps
        // everything after it under the line built here.
        return CommandLineReply{0, usage + parser.helpText().section(QLatin1Char('\n'), 1)};
    }
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(options.pdf))
        return pdfRequestReply(program, parser, options, writePdf);
    // A NAME is only taken along with --pdf. Otherwise the first one is reported as unexpected.
    if (!positional.isEmpty())
        return usageError(program,
                          QStringLiteral("Unexpected argument '%1'.").arg(positional.constFirst()));
    if (parser.isSet(options.find))
        return findReply(program, parser.value(options.find), find);
    // No option asked for a terminal answer, so the caller gets nothing to print.
    return std::nullopt;
}

std::optional<int> answerCommandLine(const QStringList& arguments, const FindLines& find,
                                     const WritePdf& writePdf) {
    const auto reply = replyToCommandLine(arguments, find, writePdf);
    if (!reply)
        return std::nullopt;
    // The reply's own flag picks stderr or stdout.
    const bool written = platform::writeToTerminal(
        reply->toStderr ? platform::TerminalStream::Errors : platform::TerminalStream::Output,
        reply->text);
    // A full disk or a closed pipe must not pass for an answer given.
    if (!written && reply->status == 0)
        return 1;
    return reply->status;
}

} // namespace quarvel::shell
