// Handing an address to the browser: when none can be started, what reaches the log says so but
// holds neither the address nor the personal data in it.

#include "platform/Browser.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

// A referral as the exit window builds it.
const QString address = QStringLiteral(
    "http://www.orvanta.com/orvs-refer-a-friend.php?taf1=Alice%20Smith&taf2=alice%40example.com"
    "&taf3=Your%20Message%0D%0A&taf4=Bob%20Jones&taf5=bob%40example.org"
    "&taf6=http%3A%2F%2Fwww.orvanta.com%2Fquarvel%2F");

// The message handler the program had before; every line it gets is marked.
void markingHandler(QtMsgType, const QMessageLogContext&, const QString& message) {
    // Each message gets a "[log] " prefix so the parent can tell lines that passed through this
    // handler from other stderr output.
    std::fprintf(stderr, "[log] %s\n", qPrintable(message));
}

// Started as a child on the platform its environment names.
int openAddress(int argc, char* argv[]) {
    // A GUI application is needed because the platform plugin named by QT_QPA_PLATFORM supplies
    // the URL opener; the exit code is always zero and the outcome goes to stdout for an exact
    // comparison.
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(markingHandler);
    quarvel::platform::DesktopBrowser browser;
    const bool opened = browser.open(address);
    // This is logged after open returns, so it reaches the log marked only if this handler is
    // installed again by then.
    qWarning("after the call");
    std::printf("%s\n", opened ? "opened" : "not opened");
    return 0;
}

// It is set in main before the tests run; each row starts this same executable again with --open.
QString selfPath;

} // namespace

class BrowserTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // This stops the Xvfb that xDisplay started on demand, waiting up to five seconds for it.
    void cleanupTestCase() {
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.terminate();
            m_xvfb.waitForFinished(5000);
        }
    }

    // Each row picks a platform plugin and, for xcb, whether $BROWSER names a script that cannot
    // run; complaint is only a fragment of the expected warning.
    void noBrowserLogsNoAddress_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("browser");   // $BROWSER: "bad" for one that cannot start
        QTest::addColumn<QString>("complaint"); // what Qt says, address aside
        QTest::newRow("offscreen")
            << QStringLiteral("offscreen") << QString()
            << QStringLiteral("does not support QPlatformServices::openUrl()");
        QTest::newRow("X11, no opener on the PATH")
            << QStringLiteral("xcb") << QString()
            << QStringLiteral("Unable to detect a web browser to launch");
        QTest::newRow("X11, a browser that fails to start")
            << QStringLiteral("xcb") << QStringLiteral("bad") << QStringLiteral("Launch failed");
    }
    void noBrowserLogsNoAddress() {
        QFETCH(QString, platform);
        QFETCH(QString, browser);
        QFETCH(QString, complaint);
        // PATH points nowhere and the browser and D-Bus variables are removed, so no opener can be
        // found or reached on any row.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("PATH"), QStringLiteral("/nonexistent"));
        env.remove(QStringLiteral("BROWSER"));
        env.remove(QStringLiteral("DEFAULT_BROWSER"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (platform == QLatin1String("xcb")) {
            const QString display = xDisplay();
            if (display.isEmpty())
                QSKIP("no Xvfb to start an X11 session in");
            env.insert(QStringLiteral("DISPLAY"), display);
        }
        QTemporaryDir dir;
        // The script names an interpreter that does not exist, so starting it fails; owner read
        // and execute rights are set only after it is closed.
        if (browser == QLatin1String("bad")) {
            const QString path = dir.filePath(QStringLiteral("browser"));
            QFile script(path);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/nonexistent/interpreter\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
            env.insert(QStringLiteral("BROWSER"), path);
        }

        QProcess child;
        child.setProcessEnvironment(env);
        child.start(selfPath, {QStringLiteral("--open")});
        // The child gets twenty seconds, and stdout must be exactly "not opened" and a newline.
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput(), QByteArray("not opened\n"));
        const QString log = QString::fromLocal8Bit(child.readAllStandardError());

        const QStringList lines = log.split(QLatin1Char('\n'));
        // At least one marked line must hold the complaint, showing the failure went through the
        // handler; on failure the whole log is printed.
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [&](const QString& line) {
                                 return line.startsWith(QLatin1String("[log] ")) &&
                                        line.contains(complaint);
                             }),
                 qPrintable(log));
        // The handler that was there before gets its messages back afterwards, untouched.
        QVERIFY2(log.contains(QStringLiteral("[log] after the call\n")), qPrintable(log));
        // Any piece of the address's path, parameter names or values, plain or percent-encoded,
        // fails the row.
        for (const char* secret :
             {"orvs-refer-a-friend", "taf1", "Alice", "alice", "Smith", "Bob", "bob", "Jones",
              "example.com", "example.org", "example%2Ecom", "Your Message", "Your%20Message"})
            QVERIFY2(!log.contains(QLatin1String(secret)), qPrintable(log));
    }

private:
    // An X server of our own for the X11 rows; empty when there is none to start.
    QString xDisplay() {
        // The display is kept after the first start; with no Xvfb on the PATH it stays empty, and
        // the X11 rows are skipped.
        if (!m_display.isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return m_display;
        // With -displayfd 1, Xvfb writes the display number it chose to stdout, which is read and
        // prefixed with ':'; TCP listening is off.
        m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // If nothing arrives within twenty seconds, m_display stays empty.
        if (m_xvfb.waitForReadyRead(20000))
            m_display = QLatin1Char(':') + QString::fromLatin1(m_xvfb.readLine()).trimmed();
        return m_display;
    }

    QProcess m_xvfb;
    QString m_display;
};

int main(int argc, char* argv[]) {
    // With exactly the --open argument the process acts as the child and never enters the test
    // runner.
    if (argc == 2 && qstrcmp(argv[1], "--open") == 0)
        return openAddress(argc, argv);
    QCoreApplication app(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    BrowserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browser.moc"
