/*
 * Tests shell::replyToCommandLine, which decides from the argument list whether the program
 * answers in the terminal or goes on to open its windows. A reply carries an exit status, whether
 * it goes to stderr, and its text; no reply means the windows start. fakeFind stands in for the
 * search that --find runs, so both its ranked lines and its empty result are fixed. The rows pin
 * down the version and help output, the one-line error with status 2 for mistakes, status 1 for a
 * search that finds nothing, and the toolkit's own options passing through unanswered.
 */
#include "shell/CommandLine.h"

#include "QuarvelConfig.h"

#include <QTest>

using namespace quarvel;

namespace {

// Lets the data rows list arguments as plain UTF-8 literals.
QStringList args(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* argument : list)
        result.append(QString::fromUtf8(argument));
    return result;
}

// QUARVEL_VERSION is a string literal joined in at compile time, giving the exact version reply
// with its newline.
const QString versionLine = QStringLiteral("Quarvel " QUARVEL_VERSION "\n");

// Stands in for the catalogue's search: one query finds two stones, any other nothing.
QStringList fakeFind(QStringView query) {
    // Only this exact text matches; its tab-separated lines are expected back on stdout unchanged,
    // one per line.
    if (query == u"insomnia, anger")
        return {QStringLiteral("Topaz\t1\tInsomnia"), QStringLiteral("Pearl\t1\tAnger")};
    return {};
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A command line that is answered on its own never reaches the windows; everything else
    // does, Qt's own options included.
    void replies_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("toStderr");
        QTest::addColumn<QString>("text");

        // Each helper fixes the shape of its kind of reply: none at all, status 0 on stdout, or
        // status 2 on stderr with a single line.
        const auto startsWindows = [](const char* tag, const QStringList& arguments) {
            QTest::newRow(tag) << arguments << false << 0 << false << QString();
        };
        const auto version = [](const char* tag, const QStringList& arguments) {
            QTest::newRow(tag) << arguments << true << 0 << false << versionLine;
        };
        const auto mistake = [](const char* tag, const QStringList& arguments, const char* line) {
            QTest::newRow(tag) << arguments << true << 2 << true << QString::fromUtf8(line);
        };

        startsWindows("no arguments", args({"quarvel"}));
        // Even an empty list, with no program name to read, is handed on to the windows rather
        // than answered.
        startsWindows("not even a program name", QStringList());
        startsWindows("-style of QApplication", args({"quarvel", "-style", "Fusion"}));
        startsWindows("--style= of QApplication", args({"quarvel", "--style=Fusion"}));
        startsWindows("-platform and -reverse", args({"quarvel", "-platform", "xcb", "-reverse"}));
        startsWindows("-session of a session manager", args({"quarvel", "-session", "10ab_1"}));

        version("--version", args({"quarvel", "--version"}));
        version("-v", args({"quarvel", "-v"}));
        version("-version", args({"/usr/bin/quarvel", "-version"}));
        // With -h and --version together, only the version line comes back, not the help.
        version("with --help, as Qt's own parser does", args({"quarvel", "-h", "--version"}));

        mistake("unknown long option", args({"quarvel", "--bogus"}),
                "quarvel: Unknown option 'bogus'. Try 'quarvel --help'.\n");
        mistake("unknown short option", args({"quarvel", "-x"}),
                "quarvel: Unknown option 'x'. Try 'quarvel --help'.\n");
        mistake("two unknown, one line", args({"quarvel", "--bogus", "-x"}),
                "quarvel: Unknown options: bogus, x. Try 'quarvel --help'.\n");
        // A mistake anywhere outweighs --help: the error line and status 2 come back instead of
        // the help text.
        mistake("a mistake wins over --help", args({"quarvel", "--help", "--bogus"}),
                "quarvel: Unknown option 'bogus'. Try 'quarvel --help'.\n");
        mistake("a value for --version", args({"quarvel", "--version=2"}),
                "quarvel: Unexpected value after '--version'. Try 'quarvel --help'.\n");
        mistake("Qt's option without its value", args({"quarvel", "-style"}),
                "quarvel: Missing value after '-style'. Try 'quarvel --help'.\n");
        mistake("an argument", args({"quarvel", "Amethyst"}),
                "quarvel: Unexpected argument 'Amethyst'. Try 'quarvel --help'.\n");
        // After -- every argument is positional, so --version here is an unexpected argument
        // rather than an option.
        mistake("an argument after --", args({"quarvel", "--", "--version"}),
                "quarvel: Unexpected argument '--version'. Try 'quarvel --help'.\n");
        // The line break inside the argument becomes a space, keeping the error on one line.
        mistake("an argument with a line break", args({"quarvel", "--rose\nquartz"}),
                "quarvel: Unknown option 'rose quartz'. Try 'quarvel --help'.\n");
        // The name in the message is the last path component of the first argument, both before
        // the colon and in the hint.
        mistake("named as started", args({"/opt/bin/quarvel-test", "--bogus"}),
                "quarvel-test: Unknown option 'bogus'. Try 'quarvel-test --help'.\n");
        mistake("--find without its text", args({"quarvel", "--find"}),
                "quarvel: Missing value after '--find'. Try 'quarvel --help'.\n");

        // The search in a terminal: the ranked stones on stdout, or one line on stderr.
        QTest::newRow("--find ranks the stones")
            << args({"quarvel", "--find", "insomnia, anger"}) << true << 0 << false
            << QStringLiteral("Topaz\t1\tInsomnia\nPearl\t1\tAnger\n");
        QTest::newRow("--find= as well")
            << args({"quarvel", "--find=insomnia, anger"}) << true << 0 << false
            << QStringLiteral("Topaz\t1\tInsomnia\nPearl\t1\tAnger\n");
        // A search that finds nothing exits with status 1 on stderr, quoting the text it was
        // given.
        QTest::newRow("--find with nothing served")
            << args({"quarvel", "--find", "jade"}) << true << 1 << true
            << QStringLiteral("quarvel: no stone serves what \"jade\" names.\n");
        QTest::newRow("--find with line breaks, one line")
            << args({"quarvel", "--find", "a\nb"}) << true << 1 << true
            << QStringLiteral("quarvel: no stone serves what \"a b\" names.\n");
        // --version is answered ahead of --find even when it comes last, so the search never runs.
        QTest::newRow("--version wins over --find")
            << args({"quarvel", "--find", "insomnia", "--version"}) << true << 0 << false
            << versionLine;
    }
    void replies() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, answered);

        const auto reply = shell::replyToCommandLine(arguments, fakeFind);
        QCOMPARE(reply.has_value(), answered);
        // An empty reply is all a windows row expects, so there is nothing more to compare.
        if (!answered)
            return;
        // QTEST fetches the expected value from the named data column itself.
        QTEST(reply->status, "status");
        QTEST(reply->toStderr, "toStderr");
        QTEST(reply->text, "text");
    }

    // The help names the program as started and lists our options, not the toolkit's.
    void help_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("usage");

        QTest::newRow("--help") << args({"quarvel", "--help"})
                                << QStringLiteral("Usage: quarvel [options] [NAME]");
        QTest::newRow("-h") << args({"quarvel", "-h"})
                            << QStringLiteral("Usage: quarvel [options] [NAME]");
        QTest::newRow("-help, full path") << args({"/usr/bin/quarvel", "-help"})
                                          << QStringLiteral("Usage: quarvel [options] [NAME]");
        QTest::newRow("renamed") << args({"./quarvel-test", "-h"})
                                 << QStringLiteral("Usage: quarvel-test [options] [NAME]");
    }
    void help() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, usage);

        const auto reply = shell::replyToCommandLine(arguments, fakeFind);
        QVERIFY(reply);
        QCOMPARE(reply->status, 0);
        QCOMPARE(reply->toStderr, false);
        // The text ends with a newline, so the split leaves an empty last entry; only the first
        // line, the usage, is compared exactly.
        const QStringList lines = reply->text.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), usage);
        QVERIFY(reply->text.endsWith(QLatin1Char('\n')));
        QVERIFY(reply->text.contains(QLatin1String("crystal healing")));
        // Each option line must start with two spaces and the option names, and have a description
        // after the padding.
        QVERIFY(!lines.filter(QRegularExpression(QStringLiteral("^  -h, --help +\\S"))).isEmpty());
        QVERIFY(
            !lines.filter(QRegularExpression(QStringLiteral("^  -v, --version +\\S"))).isEmpty());
        QVERIFY(
            !lines.filter(QRegularExpression(QStringLiteral("^  --find <TEXT> +\\S"))).isEmpty());
        // None of the toolkit's options may appear anywhere in the help, although the parser
        // accepts them.
        for (const char* hidden : {"platform", "style", "session", "reverse"})
            QVERIFY2(!reply->text.contains(QLatin1String(hidden)), hidden);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
