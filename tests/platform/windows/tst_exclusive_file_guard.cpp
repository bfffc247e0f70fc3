#include "platform/windows/ExclusiveFileInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <windows.h>

#include <cstdio>

#include <memory>

using quarvel::platform::ExclusiveFileInstanceGuard;

namespace {

const char* const kHoldVariable = "QUARVEL_TEST_HOLD_GUARD"; // folder|program
const QChar kSeparator = u'|';

// A program name of its own for each test: the mutex's namespace is shared by every test run.
QString uniqueProgram() {
    return QStringLiteral("QuarvelTest-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// Starts a copy of this test that takes the guard and waits to be killed.
bool startHolder(QProcess& holder, const QString& folder, const QString& program) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHoldVariable), folder + kSeparator + program);
    holder.setProcessEnvironment(environment);
    holder.start(QCoreApplication::applicationFilePath(), {});
    return holder.waitForStarted() && holder.waitForReadyRead(30000) &&
           holder.readLine().trimmed() == "held";
}

} // namespace

class TestExclusiveFileGuard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneCopyAtATime() {
        QTemporaryDir folder;
        const QString program = uniqueProgram();
        auto first = std::make_unique<ExclusiveFileInstanceGuard>(program, folder.path());
        QVERIFY(!first->previousInstanceRunning());
        QVERIFY(!first->previousInstanceRunning()); // the answer stays
        ExclusiveFileInstanceGuard second(program, folder.path());
        QVERIFY(second.previousInstanceRunning());
        QCOMPARE(second.lockPath(), first->lockPath());
        QVERIFY(first->lockPath().startsWith(folder.path() + u'/' + program + u'/'));

        first.reset();
        QVERIFY(!QFile::exists(second.lockPath())); // nothing left behind
        ExclusiveFileInstanceGuard third(program, folder.path());
        QVERIFY(!third.previousInstanceRunning());
    }

    void otherProgramsApart() {
        QTemporaryDir folder;
        const QString program = uniqueProgram();
        ExclusiveFileInstanceGuard ours(program, folder.path());
        ExclusiveFileInstanceGuard renamed(program + u'2', folder.path());
        QVERIFY(!ours.previousInstanceRunning());
        QVERIFY(!renamed.previousInstanceRunning());
    }

    // A copy that is killed never keeps the next one out.
    void killedCopyLeavesNoLock() {
        QTemporaryDir folder;
        const QString program = uniqueProgram();
        QProcess holder;
        QVERIFY(startHolder(holder, folder.path(), program));

        ExclusiveFileInstanceGuard whileHeld(program, folder.path());
        QVERIFY(whileHeld.previousInstanceRunning());
        holder.kill();
        QVERIFY(holder.waitForFinished(30000));
        ExclusiveFileInstanceGuard after(program, folder.path());
        QVERIFY(!after.previousInstanceRunning());
    }

    // Where the lock file cannot be made, the session's mutex still keeps a second copy out, and
    // a copy whose folder works sees a copy that fell back.
    void noFolderFallsBackToTheMutex_data() {
        QTest::addColumn<QString>("blocked"); // the folder that cannot hold the lock
        QTest::newRow("a file in the folder's place") << QString();
        // Mounted read-only by ctest (read_only_disk fixture); root writes to anything else.
        QTest::newRow("a read-only folder") << qEnvironmentVariable("QUARVEL_READ_ONLY_DIR");
    }
    void noFolderFallsBackToTheMutex() {
        QFETCH(QString, blocked);
        QTemporaryDir scratch;
        const QString program = uniqueProgram();
        if (blocked.isEmpty()) {
            blocked = scratch.path();
            QFile blocker(scratch.filePath(program));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else if (QDir(blocked).mkdir(program)) {
            QDir(blocked).rmdir(program);
            QSKIP("no read-only folder to try (mounting one needs root)");
        }

        auto first = std::make_unique<ExclusiveFileInstanceGuard>(program, blocked);
        QVERIFY(!first->previousInstanceRunning());
        QVERIFY(first->mutexName().startsWith(QStringLiteral("Local\\") + program + u'-'));
        QVERIFY(ExclusiveFileInstanceGuard(program, blocked).previousInstanceRunning());
        QVERIFY(ExclusiveFileInstanceGuard(program, scratch.path() + QStringLiteral("/works"))
                    .previousInstanceRunning());
        first.reset();
        QVERIFY(!ExclusiveFileInstanceGuard(program, blocked).previousInstanceRunning());
    }

    // A copy killed while it held only the mutex keeps no one out.
    void killedCopyLeavesNoMutex() {
        QTemporaryDir scratch;
        const QString program = uniqueProgram();
        QFile blocker(scratch.filePath(program));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess holder;
        QVERIFY(startHolder(holder, scratch.path(), program));
        QVERIFY(ExclusiveFileInstanceGuard(program, scratch.path()).previousInstanceRunning());
        // Its folder works for this copy: the mutex, not the file, tells.
        QVERIFY(ExclusiveFileInstanceGuard(program, scratch.path() + QStringLiteral("/works"))
                    .previousInstanceRunning());
        holder.kill();
        QVERIFY(holder.waitForFinished(30000));
        QVERIFY(!ExclusiveFileInstanceGuard(program, scratch.path()).previousInstanceRunning());
    }

    // Neither a lock file nor the mutex (its name taken by another kind of object): the program
    // starts rather than lock its user out.
    void neitherStartsUnguarded() {
        QTemporaryDir scratch;
        const QString program = uniqueProgram();
        QString name;
        {
            ExclusiveFileInstanceGuard probe(program, scratch.path());
            QVERIFY(!probe.previousInstanceRunning());
            name = probe.mutexName();
        }
        const HANDLE squatter =
            ::CreateEventW(nullptr, TRUE, FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
        QVERIFY(squatter);
        auto close = qScopeGuard([squatter] { ::CloseHandle(squatter); });
        QFile blocker(scratch.filePath(QStringLiteral("blocked/") + program));
        QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString blocked = scratch.filePath(QStringLiteral("blocked"));
        ExclusiveFileInstanceGuard guard(program, blocked);
        QVERIFY(!guard.previousInstanceRunning());
        QVERIFY(!ExclusiveFileInstanceGuard(program, blocked).previousInstanceRunning());
    }
};

int main(int argc, char* argv[]) {
    // As the holder of the killed-copy test: take the guard, say so, and wait to be killed.
    if (qEnvironmentVariableIsSet(kHoldVariable)) {
        QCoreApplication app(argc, argv);
        const QStringList held = qEnvironmentVariable(kHoldVariable).split(kSeparator);
        ExclusiveFileInstanceGuard guard(held.value(1), held.value(0));
        if (guard.previousInstanceRunning())
            return 1;
        std::fputs("held\n", stdout);
        std::fflush(stdout);
        QTest::qWait(120000);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestExclusiveFileGuard test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_exclusive_file_guard.moc"
