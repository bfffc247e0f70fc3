#include "platform/InstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <memory>

using quarvel::platform::ExclusiveFileInstanceGuard;

namespace {

const QString kProgram = QStringLiteral("Quarvel");
const char* const kHoldVariable = "QUARVEL_TEST_HOLD_GUARD";

} // namespace

class TestExclusiveFileGuard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneCopyAtATime() {
        QTemporaryDir folder;
        auto first = std::make_unique<ExclusiveFileInstanceGuard>(kProgram, folder.path());
        QVERIFY(!first->previousInstanceRunning());
        QVERIFY(!first->previousInstanceRunning()); // the answer stays
        ExclusiveFileInstanceGuard second(kProgram, folder.path());
        QVERIFY(second.previousInstanceRunning());
        QCOMPARE(second.lockPath(), first->lockPath());
        QVERIFY(first->lockPath().startsWith(folder.path() + QStringLiteral("/Quarvel/")));

        first.reset();
        QVERIFY(!QFile::exists(second.lockPath())); // nothing left behind
        ExclusiveFileInstanceGuard third(kProgram, folder.path());
        QVERIFY(!third.previousInstanceRunning());
    }

    void otherProgramsApart() {
        QTemporaryDir folder;
        ExclusiveFileInstanceGuard ours(kProgram, folder.path());
        ExclusiveFileInstanceGuard renamed(QStringLiteral("Quarvel2"), folder.path());
        QVERIFY(!ours.previousInstanceRunning());
        QVERIFY(!renamed.previousInstanceRunning());
    }

    // A copy that is killed never keeps the next one out.
    void killedCopyLeavesNoLock() {
        QTemporaryDir folder;
        QProcess holder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kHoldVariable), folder.path());
        holder.setProcessEnvironment(environment);
        holder.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));

        ExclusiveFileInstanceGuard whileHeld(kProgram, folder.path());
        QVERIFY(whileHeld.previousInstanceRunning());
        holder.kill();
        QVERIFY(holder.waitForFinished(30000));
        ExclusiveFileInstanceGuard after(kProgram, folder.path());
        QVERIFY(!after.previousInstanceRunning());
    }

    // No folder can be made: the program starts rather than lock its user out.
    void noFolderStartsUnguarded() {
        QTemporaryDir folder;
        QFile blocker(folder.filePath(kProgram));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ExclusiveFileInstanceGuard guard(kProgram, folder.path());
        QVERIFY(!guard.previousInstanceRunning());
        ExclusiveFileInstanceGuard other(kProgram, folder.path());
        QVERIFY(!other.previousInstanceRunning());
    }
};

int main(int argc, char* argv[]) {
    // As the holder of the killed-copy test: take the guard, say so, and wait to be killed.
    if (qEnvironmentVariableIsSet(kHoldVariable)) {
        QCoreApplication app(argc, argv);
        ExclusiveFileInstanceGuard guard(kProgram, qEnvironmentVariable(kHoldVariable));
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
