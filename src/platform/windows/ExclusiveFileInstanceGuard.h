#pragma once

#include "platform/InstanceGuard.h"

namespace quarvel::platform {

// A file opened for no sharing at all in the user's own local application data folder, one per
// logon session. Other users cannot create, hold or replace it there; the system closes the file
// of a process that ends in any way, and deletes it with the last handle, so a copy that crashed
// or was killed never blocks the next start. Every copy also holds a mutex of its logon session
// named after its user and open to that user alone, which keeps a second copy out where the
// folder cannot be had (read-only, a file in its place, a broken network profile). Only when
// neither can be had does the program run unguarded.
class ExclusiveFileInstanceGuard final : public SystemInstanceGuard {
public:
    // The user's local application data folder.
    static QString defaultFolder();
    // programName empty: the executable's base name. The file lives in folder/programName.
    explicit ExclusiveFileInstanceGuard(QString programName = {}, QString folder = {});
    ~ExclusiveFileInstanceGuard() override;
    ExclusiveFileInstanceGuard(const ExclusiveFileInstanceGuard&) = delete;
    ExclusiveFileInstanceGuard& operator=(const ExclusiveFileInstanceGuard&) = delete;

    // For the tests: where the lock was taken or found held; empty before the first call, and the
    // name of the session's mutex; empty before it was asked for.
    QString lockPath() const { return m_lockPath; }
    QString mutexName() const { return m_mutexName; }

private:
    Answer ask(QStringList& problems) override;
    // NotAskedYet: this way could not tell, and problems says why.
    Answer askLockFile(QStringList& problems);
    Answer askMutex(QStringList& problems);

    QString m_folder;
    QString m_lockPath;
    QString m_mutexName;
    void* m_file = nullptr;  // the lock file we hold
    void* m_mutex = nullptr; // the mutex we hold
};

} // namespace quarvel::platform
