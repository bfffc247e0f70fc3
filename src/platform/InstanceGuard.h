#pragma once

#include <QString>

namespace quarvel::platform {

// Tells whether another copy of the program already runs for this user.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // The first call decides; the answer stays the same for the life of the process.
    virtual bool previousInstanceRunning() = 0;
};

// An exclusive flock() on a per-user file. The kernel drops the lock with the process, so a copy
// that crashed or was killed never blocks the next start, whatever process ids are reused.
class FileLockInstanceGuard final : public InstanceGuard {
public:
    // lockPath empty: a file named after the program in the user's runtime folder.
    explicit FileLockInstanceGuard(QString lockPath = {});
    ~FileLockInstanceGuard() override;
    FileLockInstanceGuard(const FileLockInstanceGuard&) = delete;
    FileLockInstanceGuard& operator=(const FileLockInstanceGuard&) = delete;

    bool previousInstanceRunning() override;

    static QString defaultLockPath(const QString& programName);

private:
    QString m_path;
    int m_fd = -1;
    int m_state = -1; // -1 not asked yet, 0 we hold the lock, 1 another copy holds it
};

} // namespace quarvel::platform
