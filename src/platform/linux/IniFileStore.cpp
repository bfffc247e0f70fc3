#include "platform/linux/IniFileStore.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "platform/linux/IniText.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel::platform {

namespace {

// The file never holds more than a few dozen bytes of ours; anything this big is not a settings
// file, and reading it would only cost time and memory.
constexpr qint64 largestFile = 1 << 20;

// QSettings' writers take the same lock; one that cannot be had in this time (a crashed writer's
// lock is cleared by QLockFile itself) means the write fails rather than start-up waiting.
constexpr int lockWaitMs = 200;

enum class Found { Bytes, Absent, Unusable };

// The file's bytes when it is a regular file of sane size holding UTF-8 text without NUL bytes.
// O_NONBLOCK: a FIFO in its place must not hold start-up until someone writes to it.
Found readStoreFile(const QString& path, QByteArray& bytes) {
    bytes.clear();
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? Found::Absent : Found::Unusable;
    struct stat info {};
    Found result = Found::Unusable;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= largestFile) {
        bytes.resize(largestFile + 1);
        qsizetype total = 0;
        for (;;) {
            const ssize_t n = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n == 0)
                    result = Found::Bytes;
                break;
            }
            total += n;
            if (total > largestFile)
                break; // it grew while we read
        }
        bytes.truncate(total);
        // Bytes that are not text mean this is not a settings file at all: leave it alone.
        if (result == Found::Bytes &&
            (bytes.contains('\0') || !QByteArrayView(bytes).isValidUtf8()))
            result = Found::Unusable;
    }
    ::close(fd);
    if (result != Found::Bytes)
        bytes.clear();
    return result;
}

} // namespace

IniFileStore::IniFileStore(QString configDir)
    : m_configDir(std::move(configDir)) {}

QString IniFileStore::filePath(const QString& application) const {
    const QString dir =
        m_configDir.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            : m_configDir;
    return dir + QLatin1Char('/') + application + QLatin1String(".conf");
}

std::optional<QString> IniFileStore::read(const QString& application, const QString& section,
                                          const QString& key) {
    if (application.isEmpty())
        return std::nullopt;
    QByteArray bytes;
    switch (readStoreFile(filePath(application), bytes)) {
    case Found::Absent:
        return QString{};
    case Found::Unusable:
        return std::nullopt;
    case Found::Bytes:
        break;
    }
    return ini::valueOf(bytes, section, key).value_or(QString{});
}

bool IniFileStore::write(const QString& application, const QString& section, const QString& key,
                         const QString& value) {
    if (application.isEmpty())
        return false;
    const QString path = filePath(application);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QLockFile lock(path + QLatin1String(".lock"));
    if (!lock.tryLock(lockWaitMs))
        return false;
    QByteArray bytes;
    if (readStoreFile(path, bytes) == Found::Unusable)
        return false;
    const std::optional<QByteArray> updated = ini::withValue(bytes, section, key, value);
    if (!updated)
        return false;
    if (*updated == bytes)
        return true;
    // A new file beside the old one, renamed over it: a crash leaves one or the other, whole.
    // QSaveFile writes beside a symbolic link's target, so the link stays a link, and refuses a
    // file the user made read-only.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(*updated) != updated->size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace quarvel::platform
