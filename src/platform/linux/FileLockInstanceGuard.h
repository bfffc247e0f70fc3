#pragma once

#include "platform/InstanceGuard.h"

namespace quarvel::platform {

// An exclusive flock() on a per-user file. The kernel drops the lock with the process, so a copy
// that crashed or was killed never blocks the next start, whatever process ids are reused.
//
// The file lives only where no other user can write: another user who could create, hold or
// replace it could keep the owner out for good or let every copy in. When no such place can be
// had at all, the program runs unguarded.
class FileLockInstanceGuard final : public SystemInstanceGuard {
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

    // For the tests: where the lock was taken or found held; empty before the first call and when
    // no place was usable.
    QString lockPath() const { return m_lockPath; }

private:
    Answer ask(QStringList& problems) override;
    // Each NotAskedYet when the place could not tell; then a line in problems says why not.
    Answer lockIn(int dirFd, const QString& dir, QStringList& problems);
    Answer lockInRuntimeFolder(QStringList& problems);
    Answer lockInPrivateFolder(const QString& parent, QStringList& problems);
    QString ownName() const;

    Places m_places;
    QString m_lockPath;
    int m_fd = -1; // the lock we hold
};

} // namespace quarvel::platform
