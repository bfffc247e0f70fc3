// The single-instance guard, with real processes holding and losing the lock, and a second user
// trying to block or disable it.

#include "HostileSettings.h"
#include "platform/linux/FileLockInstanceGuard.h"

#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using quarvel::platform::FileLockInstanceGuard;
using quarvel::testing::pathState;

namespace {

// Name given to every guard in this file; with uidName and lockIn it yields lock files such as
// "quarvel-1000.lock" for uid 1000.
const QString program = QStringLiteral("quarvel");

// Started as a child: takes the guard in the places its environment names, says what it saw and
// where, then waits to be killed or for its standard input to close.
int holdLock() {
    // No places are passed, so where the lock goes depends only on the environment that
    // startHolder gave this child.
    FileLockInstanceGuard guard(program);
    const bool running = guard.previousInstanceRunning();
    // Prints exactly two lines, the verdict and then the lock path, in the order answerOf expects
    // them.
    std::printf("%s\n%s\n", running ? "refused" : "running", qPrintable(guard.lockPath()));
    // Standard output to a pipe is fully buffered, so without the flush the parent would see
    // nothing until this child exits.
    std::fflush(stdout);
    char buffer[16];
    // Blocks until the parent closes our standard input, keeping the guard in scope and its lock
    // taken; finish() ends the wait.
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    return 0;
}

// Path of this very test binary, set in main before any test runs; startHolder reruns it with
// --hold-lock.
QString selfPath;

// The two lines a holder prints, as read back by answerOf.
struct Answer {
    QString seen;
    QString lockPath;
};

// Returns as soon as the start is requested; answerOf's wait for output also covers the child's
// startup.
std::unique_ptr<QProcess> startHolder(const QProcessEnvironment& environment) {
    auto child = std::make_unique<QProcess>();
    child->setProcessEnvironment(environment);
    child->start(selfPath, {QStringLiteral("--hold-lock")});
    return child;
}

// Reads lines until the second arrives, waiting up to 10 s for each new output. If output stops or
// the child ends first, seen becomes "no answer", which matches neither "running" nor "refused",
// so callers fail instead of hanging.
Answer answerOf(QProcess& child) {
    Answer answer;
    // Lines already buffered are taken first, without waiting for more output.
    while (child.canReadLine() || child.waitForReadyRead(10000)) {
        // Only part of a line has arrived; go back and wait for the rest.
        if (!child.canReadLine())
            continue;
        // chopped(1) drops the newline that holdLock's printf wrote.
        const QString line = QString::fromLocal8Bit(child.readLine()).chopped(1);
        if (answer.seen.isEmpty()) {
            answer.seen = line;
        } else {
            answer.lockPath = line;
            return answer;
        }
    }
    // Also replaces a first line that arrived on its own, so a half answer counts as none.
    answer.seen = QStringLiteral("no answer");
    return answer;
}

// Closing the write channel gives holdLock end-of-file, so it returns normally; the child is
// killed only if it has not ended within 10 s.
void finish(QProcess& child) {
    child.closeWriteChannel();
    if (!child.waitForFinished(10000))
        child.kill();
}

// Keeps the real environment but removes the four variables that choose places, so only those in
// set reach the child. For example, a set holding only XDG_RUNTIME_DIR leaves the child with no
// TMPDIR, HOME or XDG_CACHE_HOME.
QProcessEnvironment environmentWith(const QMap<QString, QString>& set) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME", "TMPDIR"})
        env.remove(QString::fromLatin1(name));
    for (auto it = set.begin(); it != set.end(); ++it)
        env.insert(it.key(), it.value());
    return env;
}

QString uidName() {
    // Uses the real uid, so as root this is "quarvel-0".
    return program + QLatin1Char('-') + QString::number(::getuid());
}

// The text with "%1" standing for "<program>-<uid>".
QString named(QString text) {
    // For example, "mkfifo run/%1.lock" becomes "mkfifo run/quarvel-1000.lock" for uid 1000, so
    // setups act on the exact name the guard uses.
    return text.replace(QLatin1String("%1"), uidName());
}

QString lockIn(const QString& folder) {
    return folder + QLatin1Char('/') + uidName() + QStringLiteral(".lock");
}

// Runs a shell command as the user nobody, who is not in our group.
const QStringList asNobody = {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups")};

// True only when setpriv ran the script and it exited with 0; a failure to start or a crash makes
// QProcess::execute return a non-zero value.
bool runAsNobody(const QString& script) {
    return QProcess::execute(
               QStringLiteral("setpriv"),
               asNobody + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), script}) == 0;
}

// Owner and kind of what is at a path, without following a link, and its bytes.
QByteArray ownedState(const QString& path) {
    // Any failure of lstat, not only a missing path, reads as "absent".
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &info) != 0)
        return "absent";
    // Compared before and after a test, so a planted path whose owner or state changed makes the
    // test fail.
    return "uid " + QByteArray::number(info.st_uid) + " " + pathState(path);
}

} // namespace

class InstanceGuardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A fresh folder for every test and row.
    void init() {
        // Emplacing destroys the previous test's QTemporaryDir, which removes its folder, before a
        // new one is made.
        m_temp.emplace();
        QVERIFY(m_dir().isValid());
    }

    void secondGuardOfTheSameUserIsRefused() {
        // With no private parents, the temporary folder as runtime folder is the only place
        // offered.
        const FileLockInstanceGuard::Places places{m_dir().path(), {}};
        FileLockInstanceGuard first(program, places);
        FileLockInstanceGuard second(program, places);
        // Both guards live in one process, so the test expects a refusal even within a single
        // process.
        QCOMPARE(first.previousInstanceRunning(), false);
        QCOMPARE(second.previousInstanceRunning(), true);
        QCOMPARE(first.previousInstanceRunning(), false); // the answer does not change
        QCOMPARE(first.lockPath(), lockIn(m_dir().path()));
        QCOMPARE(second.lockPath(), first.lockPath());
    }

    void lockIsFreeOnceTheHolderEnds() {
        const FileLockInstanceGuard::Places places{m_dir().path(), {}};
        {
            FileLockInstanceGuard first(program, places);
            QCOMPARE(first.previousInstanceRunning(), false);
        }
        FileLockInstanceGuard next(program, places);
        QCOMPARE(next.previousInstanceRunning(), false);
    }

    // A copy killed outright leaves its lock file behind, but never its lock.
    void killedHolderDoesNotBlockTheNextStart() {
        // Only XDG_RUNTIME_DIR is set, so the child lands in the same place as the in-process
        // guards below.
        const auto env = environmentWith({{QStringLiteral("XDG_RUNTIME_DIR"), m_dir().path()}});
        auto holder = startHolder(env);
        QCOMPARE(answerOf(*holder).seen, QStringLiteral("running"));
        {
            // Scoped so this guard is gone before the kill; otherwise it would be what refuses
            // next.
            FileLockInstanceGuard whileHeld(program, {m_dir().path(), {}});
            QCOMPARE(whileHeld.previousInstanceRunning(), true);
        }
        ::kill(static_cast<pid_t>(holder->processId()), SIGKILL);
        QVERIFY(holder->waitForFinished(10000));
        // CrashExit shows the child died by the signal, not by reaching end of input.
        QCOMPARE(holder->exitStatus(), QProcess::CrashExit);
        // The file is still there, so the check below shows that a left-over file does not count
        // as a running copy.
        QVERIFY(QFileInfo::exists(lockIn(m_dir().path())));
        FileLockInstanceGuard next(program, {m_dir().path(), {}});
        QCOMPARE(next.previousInstanceRunning(), false);
    }

    void ofManyStartedAtOnceExactlyOneRuns() {
        const auto env = environmentWith({{QStringLiteral("XDG_RUNTIME_DIR"), m_dir().path()}});
        std::vector<std::unique_ptr<QProcess>> children;
        // All eight children are started before any answer is read, so they race for the lock.
        for (int i = 0; i < 8; ++i)
            children.push_back(startHolder(env));
        int running = 0;
        for (auto& child : children) {
            // Answers are read one child at a time, but no child ends before the finish loop, so a
            // refused copy cannot have started after the holder quit.
            const QString answer = answerOf(*child).seen;
            QVERIFY2(answer == QLatin1String("running") || answer == QLatin1String("refused"),
                     qPrintable(answer));
            running += answer == QLatin1String("running") ? 1 : 0;
        }
        for (auto& child : children)
            finish(*child);
        // Checked only after every child has been finished, so a wrong count still leaves no
        // children running.
        QCOMPARE(running, 1);
    }

    void placesComeFromTheEnvironment() {
        const QProcessEnvironment saved = QProcessEnvironment::systemEnvironment();
        // Runs on every exit from the test, including a failed QCOMPARE, and puts back or unsets
        // each of the four variables so later tests see the original environment.
        const auto restore = qScopeGuard([&] {
            for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "HOME", "XDG_CACHE_HOME"}) {
                const QString key = QString::fromLatin1(name);
                if (saved.contains(key))
                    qputenv(name, saved.value(key).toLocal8Bit());
                else
                    qunsetenv(name);
            }
        });
        qputenv("XDG_RUNTIME_DIR", "/run/user/4242");
        qputenv("TMPDIR", "/var/tmp");
        qputenv("HOME", "/home/someone");
        // With XDG_CACHE_HOME unset, the expected cache parent is HOME plus "/.cache", here
        // "/home/someone/.cache", listed after TMPDIR.
        qunsetenv("XDG_CACHE_HOME");
        auto places = FileLockInstanceGuard::Places::fromEnvironment();
        QCOMPARE(places.runtimeDir, QStringLiteral("/run/user/4242"));
        QCOMPARE(places.privateParents,
                 QStringList({QStringLiteral("/var/tmp"), QStringLiteral("/home/someone/.cache")}));
        // Once set, XDG_CACHE_HOME replaces the HOME-based cache parent as the last entry.
        qputenv("XDG_CACHE_HOME", "/elsewhere/cache");
        places = FileLockInstanceGuard::Places::fromEnvironment();
        QCOMPARE(places.privateParents.last(), QStringLiteral("/elsewhere/cache"));
    }

    // Places of the user's own that are not what they must be are passed over for the next one;
    // nothing that is there is followed, opened for writing or changed.
    void unsafePlacesArePassedOver_data() {
        // setup is a shell command run in the test folder after named() fills in %1; an empty one
        // leaves the folders as made.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected"); // "runtime", "tmp" or "cache"
        QTest::newRow("sound runtime folder") << QString() << QStringLiteral("runtime");
        // 770 adds group write to a folder that must be the owner's alone, so the lock is expected
        // under tmp instead.
        QTest::newRow("runtime folder writable by the group")
            << QStringLiteral("chmod 770 run") << QStringLiteral("tmp");
        QTest::newRow("runtime folder a symbolic link")
            << QStringLiteral("mv run real-run && ln -s real-run run") << QStringLiteral("tmp");
        QTest::newRow("runtime folder missing")
            << QStringLiteral("rmdir run") << QStringLiteral("tmp");
        // victim's state is read before and after, so any write through the link would show.
        QTest::newRow("lock a symbolic link")
            << QStringLiteral("echo victim >victim && ln -s ../victim run/%1.lock")
            << QStringLiteral("tmp");
        QTest::newRow("lock a FIFO")
            << QStringLiteral("mkfifo run/%1.lock") << QStringLiteral("tmp");
        QTest::newRow("lock a folder")
            << QStringLiteral("mkdir run/%1.lock") << QStringLiteral("tmp");
        // A hard link makes the lock path a second name of victim, so the path is not a symbolic
        // link.
        QTest::newRow("lock with a second name")
            << QStringLiteral("echo victim >victim && ln victim run/%1.lock")
            << QStringLiteral("tmp");
        // With the runtime folder gone, tmp is the first choice, and its private folder is made
        // open to everyone, so cache is expected.
        QTest::newRow("private folder open to everyone")
            << QStringLiteral("rmdir run && mkdir -m 777 tmp/%1") << QStringLiteral("cache");
        QTest::newRow("private folder a symbolic link")
            << QStringLiteral("rmdir run && mkdir elsewhere && ln -s ../elsewhere tmp/%1")
            << QStringLiteral("cache");
    }
    void unsafePlacesArePassedOver() {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        const QString root = m_dir().path();
        // Only run and tmp are made; in the cache rows the guard's folder under cache must exist
        // afterwards, with mode 0700.
        QVERIFY(QDir(root).mkpath(QStringLiteral("run")) &&
                QDir(root).mkpath(QStringLiteral("tmp")));
        // run is set to 0700 here, so the sound row does not depend on the umask that mkpath used.
        QFile::setPermissions(root + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!setup.isEmpty()) {
            QProcess shell;
            shell.setWorkingDirectory(root);
            shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), named(setup)});
            // An empty return from waitForFinished or a non-zero exit means the setup itself
            // failed, not the guard.
            QVERIFY(shell.waitForFinished() && shell.exitCode() == 0);
        }
        // Taken in every row; in rows that make neither path, the two states of an absent path are
        // compared.
        const QByteArray victim = pathState(root + QStringLiteral("/victim"));
        const QByteArray elsewhere = pathState(root + QStringLiteral("/elsewhere"));
        // The runtime folder is used as given, while tmp and cache get a private subfolder named
        // like uidName, e.g. tmp/quarvel-1000.
        const QMap<QString, QString> folders = {
            {QStringLiteral("runtime"), root + QStringLiteral("/run")},
            {QStringLiteral("tmp"), root + QStringLiteral("/tmp/") + uidName()},
            {QStringLiteral("cache"), root + QStringLiteral("/cache/") + uidName()}};
        const FileLockInstanceGuard::Places places{
            root + QStringLiteral("/run"),
            {root + QStringLiteral("/tmp"), root + QStringLiteral("/cache")}};

        FileLockInstanceGuard first(program, places);
        FileLockInstanceGuard second(program, places);
        QCOMPARE(first.previousInstanceRunning(), false);
        QCOMPARE(second.previousInstanceRunning(), true);
        QCOMPARE(first.lockPath(), lockIn(folders[expected]));
        if (expected != QLatin1String("runtime")) {
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(folders[expected]).constData(), &info), 0);
            // The mask 07777 also keeps the setuid, setgid and sticky bits, so the folder must be
            // exactly 0700.
            QCOMPARE(info.st_mode & 07777, mode_t(0700));
        }
        QCOMPARE(pathState(root + QStringLiteral("/victim")), victim);
        QCOMPARE(pathState(root + QStringLiteral("/elsewhere")), elsewhere);
    }

    // Another user plants what they can where they can write. The owner's program starts all the
    // same and still refuses the owner's second copy; what the other user planted is left alone.
    void anotherUserCanNeitherBlockNorDisableIt_data() {
        QTest::addColumn<QString>("plant");    // run as nobody in the shared folder
        QTest::addColumn<QString>("runtime");  // XDG_RUNTIME_DIR, relative to the test folder
        QTest::addColumn<QString>("expected"); // where the owner's lock ends up
        QTest::addColumn<QStringList>("planted");
        const QString own = uidName();
        // Nobody plants a folder and a lock file under the owner's names in TMPDIR, and no runtime
        // folder is given, so the lock is expected under HOME's cache.
        QTest::newRow("a planted file")
            << QStringLiteral("touch %1 %1.lock && chmod 600 %1 %1.lock") << QString()
            << QStringLiteral("home/.cache/%1")
            << QStringList{QStringLiteral("shared/%1"), QStringLiteral("shared/%1.lock")};
        // umask 0 leaves both of nobody's paths open to everyone; flock takes both locks and cat
        // keeps them until its input closes. "held" is printed only once both locks are taken.
        QTest::newRow("a held lock")
            << QStringLiteral("umask 0 && mkdir %1 && exec 3>%1.lock 4>%1/%1.lock && flock 3 && "
                              "flock 4 && echo held && cat")
            << QStringLiteral("shared") << QStringLiteral("home/.cache/%1")
            << QStringList{QStringLiteral("shared/%1"), QStringLiteral("shared/%1.lock"),
                           QStringLiteral("shared/%1/%1.lock")};
        // The owner's private name in shared becomes a link to a world-writable folder of
        // nobody's, and shared/run is nobody's link to the owner's own-run, given as runtime
        // folder; the lock is expected under HOME's cache.
        QTest::newRow("a symbolic link")
            << QStringLiteral("mkdir -m 777 theirs && ln -s theirs %1 && ln -s ../own-run run")
            << QStringLiteral("shared/run") << QStringLiteral("home/.cache/%1")
            << QStringList{QStringLiteral("shared/%1"), QStringLiteral("shared/run"),
                           QStringLiteral("shared/theirs"), QStringLiteral("own-run")};
        // The runtime folder belongs to nobody with mode 0700; root could still write there, yet
        // the lock is expected in the owner's private folder under shared.
        QTest::newRow("an unwritable runtime folder")
            << QStringLiteral("mkdir -m 700 nobody-run") << QStringLiteral("shared/nobody-run")
            << QStringLiteral("shared/%1") << QStringList{QStringLiteral("shared/nobody-run")};
    }
    void anotherUserCanNeitherBlockNorDisableIt() {
        QFETCH(QString, plant);
        QFETCH(QString, runtime);
        QFETCH(QString, expected);
        QFETCH(QStringList, planted);
        // Acting as the user nobody needs root and setpriv.
        if (::getuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("needs root and setpriv to act as a second user");
        const QString root = m_dir().path();
        const QString own = uidName();
        // The test folder must be reachable for the other user; "shared" is like /tmp.
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::ExeOther);
        QVERIFY(QDir(root).mkpath(QStringLiteral("shared")) &&
                QDir(root).mkpath(QStringLiteral("own-run")) &&
                QDir(root).mkpath(QStringLiteral("home")));
        // 01777 is world-writable with the sticky bit, so nobody can plant entries but cannot
        // remove the owner's.
        QVERIFY(::chmod(QFile::encodeName(root + QStringLiteral("/shared")).constData(), 01777) ==
                0);
        // own-run and home are the owner's alone with mode 0700, so they are acceptable places.
        QVERIFY(::chmod(QFile::encodeName(root + QStringLiteral("/own-run")).constData(), 0700) ==
                0);
        QVERIFY(::chmod(QFile::encodeName(root + QStringLiteral("/home")).constData(), 0700) == 0);

        QProcess theirs;
        theirs.setWorkingDirectory(root + QStringLiteral("/shared"));
        // " && echo done" reports that planting finished; in the held row, cat never returns, so
        // "held" is the first output.
        theirs.start(QStringLiteral("setpriv"),
                     asNobody + QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                            named(plant) + QStringLiteral(" && echo done")});
        // Waits up to 10 s for the first output; on a mismatch, nobody's error output is shown.
        QVERIFY(theirs.waitForReadyRead(10000));
        QVERIFY2(theirs.readAll().startsWith(
                     QByteArray(plant.contains(QLatin1String("held")) ? "held" : "done")),
                 qPrintable(QString::fromLocal8Bit(theirs.readAllStandardError())));
        // States are recorded, owner included, after planting and before the owner's program
        // starts.
        QMap<QString, QByteArray> before;
        for (const QString& path : planted)
            before[path] = ownedState(root + QLatin1Char('/') + named(path));

        // HOME points at the owner's folder, so the cache fallback is home/.cache; TMPDIR is the
        // shared folder.
        QMap<QString, QString> vars = {
            {QStringLiteral("HOME"), root + QStringLiteral("/home")},
            {QStringLiteral("TMPDIR"), root + QStringLiteral("/shared")}};
        // An empty runtime column leaves XDG_RUNTIME_DIR unset for the children.
        if (!runtime.isEmpty())
            vars[QStringLiteral("XDG_RUNTIME_DIR")] = root + QLatin1Char('/') + runtime;
        const auto env = environmentWith(vars);
        auto first = startHolder(env);
        const Answer firstAnswer = answerOf(*first);
        // Started only after the first answered, so the first is known to hold the lock by then.
        auto second = startHolder(env);
        const Answer secondAnswer = answerOf(*second);
        QCOMPARE(firstAnswer.seen, QStringLiteral("running"));
        QCOMPARE(secondAnswer.seen, QStringLiteral("refused"));
        const QString lock = lockIn(root + QLatin1Char('/') + named(expected));
        QCOMPARE(firstAnswer.lockPath, lock);
        QCOMPARE(secondAnswer.lockPath, lock);
        // A guarded start is expected to print nothing on standard error, unlike the unguarded
        // start in the last test.
        QVERIFY(first->readAllStandardError().isEmpty());
        finish(*first);
        finish(*second);
        // A third copy, started after both ended, shows that nothing left behind blocks the next
        // start.
        auto third = startHolder(env);
        QCOMPARE(answerOf(*third).seen, QStringLiteral("running"));
        finish(*third);

        // Closing cat's input ends nobody's shell and releases its locks before the planted paths
        // are compared.
        finish(theirs);
        for (const QString& path : planted)
            QCOMPARE(ownedState(root + QLatin1Char('/') + named(path)), before[path]);
    }

    // With every place taken by someone else the program runs unguarded and says why, once.
    void withNoPlaceLeftEveryCopyStartsAndSaysWhy() {
        if (::getuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("needs root and setpriv to act as a second user");
        const QString root = m_dir().path();
        const QString own = uidName();
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::ExeOther);
        QVERIFY(QDir(root).mkpath(QStringLiteral("shared")));
        QVERIFY(::chmod(QFile::encodeName(root + QStringLiteral("/shared")).constData(), 01777) ==
                0);
        // %1 is shared and %2 the owner's name: a plain file takes the tmp private folder's name,
        // a world-writable cache folder is made, and in it a dangling link takes the cache private
        // folder's name. Together with shared, which others can write, as runtime folder, each
        // place has one fault matching the three reasons checked below.
        QVERIFY(runAsNobody(QStringLiteral("cd %1 && touch %2 && mkdir -m 777 cache && "
                                           "ln -s /nonexistent cache/%2")
                                .arg(root + QStringLiteral("/shared"), own)));
        const auto env = environmentWith(
            {{QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/shared")},
             {QStringLiteral("TMPDIR"), root + QStringLiteral("/shared")},
             {QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/shared/cache")}});
        auto first = startHolder(env);
        auto second = startHolder(env);
        QCOMPARE(answerOf(*first).seen, QStringLiteral("running"));
        // Both copies run, since with no place left neither can refuse the other.
        QCOMPARE(answerOf(*second).seen, QStringLiteral("running"));
        for (auto* child : {first.get(), second.get()}) {
            // Finishing first ensures all of the child's standard error has arrived before it is
            // read.
            finish(*child);
            const QByteArray err = child->readAllStandardError();
            // One newline means the warning is printed once, not once for each rejected place.
            QCOMPARE(err.count('\n'), 1);
            QVERIFY2(err.startsWith(QByteArray("quarvel: starting without the check")), err);
            for (const char* why : {"writable by others", "not a folder", "a symbolic link"})
                QVERIFY2(err.contains(why), err);
        }
    }

private:
    // Valid only after init has emplaced m_temp for the current test.
    QTemporaryDir& m_dir() { return *m_temp; }
    // Held in an optional so init can build a new QTemporaryDir in place for each test and row.
    std::optional<QTemporaryDir> m_temp;
};

int main(int argc, char* argv[]) {
    // Checked before QCoreApplication and the test runner are built, so a holder child runs
    // holdLock alone; exactly one argument is expected.
    if (argc == 2 && qstrcmp(argv[1], "--hold-lock") == 0)
        return holdLock();
    QCoreApplication app(argc, argv);
    // Set before qExec, because startHolder needs it.
    selfPath = QCoreApplication::applicationFilePath();
    InstanceGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instance_guard.moc"
