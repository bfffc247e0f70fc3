#include "platform/InstanceGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quarvel::platform {

FileLockInstanceGuard::FileLockInstanceGuard(QString lockPath)
    : m_path(std::move(lockPath)) {
    if (m_path.isEmpty())
        m_path =
            defaultLockPath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

FileLockInstanceGuard::~FileLockInstanceGuard() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QString FileLockInstanceGuard::defaultLockPath(const QString& programName) {
    // The runtime folder is private to the user; the uid in the name keeps users apart even
    // where the fallback is a shared temporary folder.
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        dir = QDir::tempPath();
    return dir + QLatin1Char('/') + programName + QLatin1Char('-') + QString::number(::getuid()) +
           QLatin1String(".lock");
}

bool FileLockInstanceGuard::previousInstanceRunning() {
    if (m_state >= 0)
        return m_state == 1;
    const QByteArray path = QFile::encodeName(m_path);
    // O_CLOEXEC: a browser started from here must not inherit the lock and outlive us with it.
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        // Without a lock file we cannot know; letting the user in beats refusing every start.
        m_state = 0;
        return false;
    }
    int rc;
    do {
        rc = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        m_state = 0;
        return false;
    }
    const bool held = errno == EWOULDBLOCK;
    ::close(m_fd);
    m_fd = -1;
    m_state = held ? 1 : 0;
    return held;
}

} // namespace quarvel::platform
