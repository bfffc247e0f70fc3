/*
 * Decides whether another copy runs by taking an exclusive flock on a per-user lock file. ask
 * tries $XDG_RUNTIME_DIR first, then a private folder named after the program and user id under
 * each parent in Places (the temp folder, then the cache folder), stopping at the first place that
 * gives an answer. The folder holding the lock is opened without following symbolic links and kept
 * only when owned by this user and not writable by group or others, and the lock file is reached
 * through that folder's descriptor. A held lock's descriptor stays in m_fd until the guard is
 * destroyed, and every failed place adds one line to problems.
 */
#include "platform/linux/FileLockInstanceGuard.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace quarvel::platform {

namespace {

// A path as it may appear in the one line of the message: no line breaks or other controls.
QString printable(const QString& path) {
    QString result = path;
    for (QChar& c : result) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    }
    return result;
}

// ELOOP and ENOTDIR get short words because openOwnFolder reports a symbolic link or a non-folder
// with them; other errors use the system's text.
QString errorText(int error) {
    switch (error) {
    case ELOOP:
        return QStringLiteral("a symbolic link");
    case ENOTDIR:
        return QStringLiteral("not a folder");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Owns one descriptor and closes it on every early return; release hands it to the caller, who
// must then close it.
class Fd {
public:
    explicit Fd(int fd = -1)
        : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Opens the folder at path (relative to atFd) without following a symbolic link in its place,
// and keeps it only when it is the user's own and no one else may write to it. Everything after
// this goes through the descriptor, so the folder cannot be swapped in between.
int openOwnFolder(int atFd, const QByteArray& path, QString& why) {
    Fd fd(::openat(atFd, path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // errno is saved first because fstatat may change it; fstatat on the name itself then decides
    // whether a link is reported, whatever error openat gave.
    if (fd.get() < 0) {
        const int error = errno;
        struct stat link {};
        const bool isLink = ::fstatat(atFd, path.constData(), &link, AT_SYMLINK_NOFOLLOW) == 0 &&
                            S_ISLNK(link.st_mode);
        why = errorText(isLink ? ELOOP : error);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        why = errorText(errno);
        return -1;
    }
    // Ownership and permissions are read from the open descriptor, not the path, so they describe
    // the very folder the later calls use.
    if (info.st_uid != ::getuid()) {
        why = QStringLiteral("owned by another user");
        return -1;
    }
    // For example a folder of mode 0700 or 0755 passes, while 0775 has the group write bit and is
    // refused.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        why = QStringLiteral("writable by others");
        return -1;
    }
    return fd.release();
}

// Opens, creating it if need be, the lock file in a folder already checked, and keeps it only
// when it is a plain file of the user's own with no other name.
int openLockFile(int dirFd, const QByteArray& name, QString& why) {
    // O_CLOEXEC: a browser started from here must not inherit the lock and outlive us with it.
    Fd fd(::openat(dirFd, name.constData(),
                   O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600));
    if (fd.get() < 0) {
        why = errorText(errno);
        return -1;
    }
    struct stat info {};
    // O_NOFOLLOW refuses a link as the final name; st_nlink of 1 refuses a hard link to some other
    // file, and the uid check refuses a file another user created there.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid() ||
        info.st_nlink != 1) {
        why = QStringLiteral("the lock is not a plain file of this user's");
        return -1;
    }
    return fd.release();
}

} // namespace

FileLockInstanceGuard::Places FileLockInstanceGuard::Places::fromEnvironment() {
    Places places;
    places.runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    places.privateParents << QDir::tempPath();
    // A relative XDG_CACHE_HOME is ignored in favour of $HOME/.cache; with no absolute HOME
    // either, only the temp folder remains as a private parent.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache)) {
        const QString home = qEnvironmentVariable("HOME");
        cache = QDir::isAbsolutePath(home) ? home + QStringLiteral("/.cache") : QString();
    }
    if (!cache.isEmpty())
        places.privateParents << cache;
    return places;
}

FileLockInstanceGuard::FileLockInstanceGuard(QString programName, Places places)
    : SystemInstanceGuard(std::move(programName))
    , m_places(std::move(places)) {}

FileLockInstanceGuard::~FileLockInstanceGuard() {
    if (m_fd >= 0)
        ::close(m_fd);
}

// Each later place is tried only while the answer is still NotAskedYet, so problems gathers one
// line per place that failed; when all fail, a summary line goes first.
FileLockInstanceGuard::Answer FileLockInstanceGuard::ask(QStringList& problems) {
    Answer answer = lockInRuntimeFolder(problems);
    for (const QString& parent : m_places.privateParents)
        if (answer == Answer::NotAskedYet)
            answer = lockInPrivateFolder(parent, problems);
    if (answer == Answer::NotAskedYet)
        problems.prepend(QStringLiteral("no private place for its lock"));
    return answer;
}

// The user id keeps users of a shared temp folder apart: program Quarvel run by uid 1000 gives
// Quarvel-1000.
QString FileLockInstanceGuard::ownName() const {
    return program() + QLatin1Char('-') + QString::number(::getuid());
}

FileLockInstanceGuard::Answer FileLockInstanceGuard::lockIn(int dirFd, const QString& dir,
                                                            QStringList& problems) {
    // The shown path is decoded back from the encoded bytes, so a message names what was really
    // opened.
    const QByteArray lockName = QFile::encodeName(ownName() + QLatin1String(".lock"));
    const QString path = dir + QLatin1Char('/') + QFile::decodeName(lockName);
    QString why;
    const int fd = openLockFile(dirFd, lockName, why);
    if (fd < 0) {
        problems << printable(path) + QStringLiteral(": ") + why;
        return Answer::NotAskedYet;
    }
    int rc;
    // flock is retried when a signal interrupts it; LOCK_NB makes a lock held elsewhere fail at
    // once with EWOULDBLOCK instead of waiting.
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    // Any other error means this place cannot tell; EWOULDBLOCK is itself an answer, that another
    // copy holds the lock.
    if (rc != 0 && errno != EWOULDBLOCK) {
        problems << printable(path) + QStringLiteral(": ") + errorText(errno);
        ::close(fd);
        return Answer::NotAskedYet;
    }
    m_lockPath = path;
    // Holding the lock means keeping the descriptor open until the destructor closes it; when
    // another copy runs, the descriptor is closed at once.
    if (rc == 0) {
        m_fd = fd;
        return Answer::NoOtherCopy;
    }
    ::close(fd);
    return Answer::OtherCopyRuns;
}

FileLockInstanceGuard::Answer FileLockInstanceGuard::lockInRuntimeFolder(QStringList& problems) {
    const QString& runtime = m_places.runtimeDir;
    if (runtime.isEmpty()) {
        problems << QStringLiteral("$XDG_RUNTIME_DIR is not set");
        return Answer::NotAskedYet;
    }
    // A relative runtime path would be resolved against the current folder, so it is refused.
    if (!QDir::isAbsolutePath(runtime)) {
        problems << printable(runtime) + QStringLiteral(": not an absolute path");
        return Answer::NotAskedYet;
    }
    QString why;
    const Fd dir(openOwnFolder(AT_FDCWD, QFile::encodeName(runtime), why));
    if (dir.get() < 0) {
        problems << printable(runtime) + QStringLiteral(": ") + why;
        return Answer::NotAskedYet;
    }
    return lockIn(dir.get(), runtime, problems);
}

FileLockInstanceGuard::Answer FileLockInstanceGuard::lockInPrivateFolder(const QString& parent,
                                                                         QStringList& problems) {
    const QString own = ownName();
    const QString folder = parent + QLatin1Char('/') + own;
    const QByteArray parentName = QFile::encodeName(parent);
    const QByteArray folderName = QFile::encodeName(own);
    // A missing parent is created with mode 0700; an existing one is used as it is, since only the
    // program's own subfolder is checked for ownership and permissions.
    if (::mkdir(parentName.constData(), 0700) != 0 && errno != EEXIST) {
        problems << printable(parent) + QStringLiteral(": ") + errorText(errno);
        return Answer::NotAskedYet;
    }
    // The subfolder is created and opened relative to this descriptor, so both steps work in the
    // same parent.
    const Fd parentFd(::open(parentName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parentFd.get() < 0) {
        problems << printable(parent) + QStringLiteral(": ") + errorText(errno);
        return Answer::NotAskedYet;
    }
    // EEXIST is accepted here too; openOwnFolder then refuses an existing entry that is a link,
    // another user's, or writable by others.
    if (::mkdirat(parentFd.get(), folderName.constData(), 0700) != 0 && errno != EEXIST) {
        problems << printable(folder) + QStringLiteral(": ") + errorText(errno);
        return Answer::NotAskedYet;
    }
    QString why;
    const Fd dir(openOwnFolder(parentFd.get(), folderName, why));
    if (dir.get() < 0) {
        problems << printable(folder) + QStringLiteral(": ") + why;
        return Answer::NotAskedYet;
    }
    return lockIn(dir.get(), folder, problems);
}

} // namespace quarvel::platform
