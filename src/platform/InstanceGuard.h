#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quarvel::platform {

// Tells whether another copy of the program already runs for this user.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // The first call decides; the answer stays the same for the life of the process.
    virtual bool previousInstanceRunning() = 0;
};

#ifdef Q_OS_WIN
// A file opened for no sharing at all in the user's own local application data folder, one per
// logon session. Other users cannot create, hold or replace it there; the system closes the file
// of a process that ends in any way, and deletes it with the last handle, so a copy that crashed
// or was killed never blocks the next start. Every copy also holds a mutex of its logon session
// named after its user and open to that user alone, which keeps a second copy out where the
// folder cannot be had (read-only, a file in its place, a broken network profile). Only when
// neither can be had does the program run unguarded, and say why on standard error.
class ExclusiveFileInstanceGuard final : public InstanceGuard {
public:
    // The user's local application data folder.
    static QString defaultFolder();
    // programName empty: the executable's base name. The file lives in folder/programName.
    explicit ExclusiveFileInstanceGuard(QString programName = {}, QString folder = {});
    ~ExclusiveFileInstanceGuard() override;
    ExclusiveFileInstanceGuard(const ExclusiveFileInstanceGuard&) = delete;
    ExclusiveFileInstanceGuard& operator=(const ExclusiveFileInstanceGuard&) = delete;

    bool previousInstanceRunning() override;

    // Where the lock was taken or found held; empty before the first call.
    QString lockPath() const { return m_lockPath; }
    // The name of the session's mutex; empty before it was asked for.
    QString mutexName() const { return m_mutexName; }

private:
    enum class Answer { NotAskedYet, NoOtherCopy, OtherCopyRuns };

    // NotAskedYet: this way could not tell, and problems says why.
    Answer askLockFile(QStringList& problems);
    Answer askMutex(QStringList& problems);
    void startUnguarded(const QStringList& problems);

    QString m_program;
    QString m_folder;
    QString m_lockPath;
    QString m_mutexName;
    void* m_file = nullptr;
    void* m_mutex = nullptr;
    // NoOtherCopy: we hold the file or the mutex, or neither could be had.
    Answer m_answer = Answer::NotAskedYet;
};
using UserInstanceGuard = ExclusiveFileInstanceGuard;
#else
// An exclusive flock() on a per-user file. The kernel drops the lock with the process, so a copy
// that crashed or was killed never blocks the next start, whatever process ids are reused.
//
// The file lives only where no other user can write: another user who could create, hold or
// replace it could keep the owner out for good or let every copy in. When no such place can be
// had at all, the program runs unguarded and says why on standard error: a user is never locked
// out of their own program.
class FileLockInstanceGuard final : public InstanceGuard {
public:
    // The places to try, best first.
    struct Places {
        // Used when it is a real folder of the user's own that no one else may write to.
        QString runtimeDir;
        // In each, a folder "<program>-<uid>" is made with mode 0700 and checked likewise.
        QStringList privateParents;

        // $XDG_RUNTIME_DIR; then the temporary folder and the user's cache folder.
        static Places fromEnvironment();
    };

    // programName empty: the executable's base name.
    explicit FileLockInstanceGuard(QString programName = {},
                                   Places places = Places::fromEnvironment());
    ~FileLockInstanceGuard() override;
    FileLockInstanceGuard(const FileLockInstanceGuard&) = delete;
    FileLockInstanceGuard& operator=(const FileLockInstanceGuard&) = delete;

    bool previousInstanceRunning() override;

    // Where the lock was taken or found held; empty before the first call and when no place was
    // usable.
    QString lockPath() const { return m_lockPath; }

private:
    // Each true once the place has decided the answer; else a line in problems says why not.
    bool lockIn(int dirFd, const QString& dir, QStringList& problems);
    bool lockInRuntimeFolder(QStringList& problems);
    bool lockInPrivateFolder(const QString& parent, QStringList& problems);
    bool startUnguarded(const QStringList& problems);
    QString ownName() const;

    QString m_program;
    Places m_places;
    QString m_lockPath;
    int m_fd = -1;
    enum class Answer { NotAskedYet, NoOtherCopy, OtherCopyRuns };
    // NoOtherCopy: we hold the lock, or none could be had.
    Answer m_answer = Answer::NotAskedYet;
};
using UserInstanceGuard = FileLockInstanceGuard;
#endif

} // namespace quarvel::platform
