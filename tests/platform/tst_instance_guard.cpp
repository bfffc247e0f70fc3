// The single-instance guard, with real processes holding and losing the lock.

#include "platform/InstanceGuard.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>

using quarvel::platform::FileLockInstanceGuard;

namespace {

// Started as a child: takes the guard at the given path, says what it saw, then waits to be
// killed or for its standard input to close.
int holdLock(const QString& path) {
    FileLockInstanceGuard guard(path);
    const bool running = guard.previousInstanceRunning();
    std::printf("%s\n", running ? "refused" : "running");
    std::fflush(stdout);
    char buffer[16];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    return 0;
}

QString selfPath;

std::unique_ptr<QProcess> startHolder(const QString& lockPath) {
    auto child = std::make_unique<QProcess>();
    child->start(selfPath, {QStringLiteral("--hold-lock"), lockPath});
    return child;
}

QString answerOf(QProcess& child) {
    if (!child.waitForReadyRead(10000))
        return QStringLiteral("no answer");
    return QString::fromLatin1(child.readLine()).trimmed();
}

} // namespace

class InstanceGuardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QVERIFY(m_dir.isValid()); }

    void secondGuardOfTheSameUserIsRefused() {
        const QString path = m_dir.filePath(QStringLiteral("same.lock"));
        FileLockInstanceGuard first(path);
        FileLockInstanceGuard second(path);
        QCOMPARE(first.previousInstanceRunning(), false);
        QCOMPARE(second.previousInstanceRunning(), true);
        QCOMPARE(first.previousInstanceRunning(), false); // the answer does not change
    }

    void lockIsFreeOnceTheHolderEnds() {
        const QString path = m_dir.filePath(QStringLiteral("ends.lock"));
        {
            FileLockInstanceGuard first(path);
            QCOMPARE(first.previousInstanceRunning(), false);
        }
        FileLockInstanceGuard next(path);
        QCOMPARE(next.previousInstanceRunning(), false);
    }

    // A copy killed outright leaves its lock file behind, but never its lock.
    void killedHolderDoesNotBlockTheNextStart() {
        const QString path = m_dir.filePath(QStringLiteral("killed.lock"));
        auto holder = startHolder(path);
        QCOMPARE(answerOf(*holder), QStringLiteral("running"));
        {
            FileLockInstanceGuard whileHeld(path);
            QCOMPARE(whileHeld.previousInstanceRunning(), true);
        }
        ::kill(static_cast<pid_t>(holder->processId()), SIGKILL);
        QVERIFY(holder->waitForFinished(10000));
        QCOMPARE(holder->exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(path));
        FileLockInstanceGuard next(path);
        QCOMPARE(next.previousInstanceRunning(), false);
    }

    void ofManyStartedAtOnceExactlyOneRuns() {
        const QString path = m_dir.filePath(QStringLiteral("race.lock"));
        std::vector<std::unique_ptr<QProcess>> children;
        for (int i = 0; i < 8; ++i)
            children.push_back(startHolder(path));
        int running = 0;
        for (auto& child : children) {
            const QString answer = answerOf(*child);
            QVERIFY2(answer == QLatin1String("running") || answer == QLatin1String("refused"),
                     qPrintable(answer));
            running += answer == QLatin1String("running") ? 1 : 0;
        }
        for (auto& child : children) {
            child->closeWriteChannel();
            QVERIFY(child->waitForFinished(10000));
        }
        QCOMPARE(running, 1);
    }

    void defaultPathIsPerUser() {
        const QString path = FileLockInstanceGuard::defaultLockPath(QStringLiteral("quarvel"));
        QVERIFY(path.endsWith(QStringLiteral("/quarvel-%1.lock").arg(::getuid())));
    }

private:
    QTemporaryDir m_dir;
};

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], "--hold-lock") == 0)
        return holdLock(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    InstanceGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instance_guard.moc"
