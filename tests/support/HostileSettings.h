#pragma once

// Settings files as a careless user, a crash or a hostile program may leave them, each with what
// the store must make of it. One table, used by the store's own test and, through the real
// program, by the end-to-end test.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel::testing {

// The scrambled key of the reminder date ("Duration") and an old value that reads as no date.
inline QString scrambled(const QString& plain) {
    QString result;
    for (qsizetype i = plain.size() - 1; i >= 0; --i)
        result.append(QChar(plain.at(i).unicode() + 85));
    return result;
}
inline QString hostileKey() {
    return scrambled(QStringLiteral("Duration"));
}
inline QByteArray hostileKeyIni() {
    return "%C3%C4%BE%C9%B6%C7%CA%99";
}
inline QByteArray oldValueIni() {
    return scrambled(QStringLiteral("no date")).toUtf8();
}

enum class HostileKind {
    File,          // the bytes as the settings file
    Folder,        // a folder in the file's place
    Fifo,          // a FIFO nobody writes to
    LinkToDevZero, // a symbolic link to /dev/zero
    LinkToFile,    // a symbolic link to the bytes in a file elsewhere
    LockFolder,    // the bytes, and a folder where the write lock would go
    Huge,          // the bytes, then zeros up to 100 MiB
};

struct HostileCase {
    const char* name;
    HostileKind kind;
    QByteArray before;
    bool readable;      // whether a read succeeds
    QByteArray readsAs; // the value's ini form when it does (empty: no value)
    bool written;       // whether a write succeeds
    // The bytes after a successful write, "{new}" standing for the new value's ini form. Empty
    // when nothing may change at all.
    QByteArray after;
};

inline QByteArray randomBytes() {
    QByteArray bytes;
    quint32 x = 2463534242u;
    for (int i = 0; i < 4096; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes.append(char(x & 0xFF));
    }
    return bytes;
}

// One value of 40,000 lists, each holding the next, as QSettings writes a QVariant it cannot put
// as text (QDataStream 4.0): reading it back recurses once per level.
inline QByteArray deeplyNestedVariant() {
    // Per level: type 9 (a list of variants), then one element; innermost an empty list.
    const QByteArray level = "\\0\\0\\0\\t\\0\\0\\0\\x1";
    QByteArray value = "@Variant(";
    value.reserve(40000 * level.size() + 64);
    for (int i = 0; i < 40000; ++i)
        value += level;
    value += "\\0\\0\\0\\t\\0\\0\\0\\0)";
    return value;
}

inline QList<HostileCase> hostileCases() {
    const QByteArray key = hostileKeyIni();
    const QByteArray old = oldValueIni();
    const QByteArray ours = "[Settings]\n" + key + "=" + old + "\n";
    const QByteArray oursNew = "[Settings]\n" + key + "={new}\n";
    const QByteArray deep = "[Deep]\nnested=" + deeplyNestedVariant() + "\n\n";
    const QByteArray comments = "; Quarvel settings, kept by hand\n"
                                "; keep this line\n"
                                "\n"
                                "[Zeta]\n"
                                "z=1 ; why z\n"
                                "[Settings]\n"
                                "; the date below\n";
    return {
        {"random bytes", HostileKind::File, randomBytes(), false, {}, false, {}},
        {"NUL bytes",
         HostileKind::File,
         QByteArray("[Other]\nblob=a\0b\n", 16) + QByteArray(64, '\0') + "\n" + ours,
         false,
         {},
         false,
         {}},
        {"a byte-order mark and CRLF", HostileKind::File,
         "\xEF\xBB\xBF; by hand\r\n[Settings]\r\n" + key + "=" + old + "\r\n", true, old, true,
         "\xEF\xBB\xBF; by hand\r\n[Settings]\r\n" + key + "={new}\r\n"},
        {"a byte-order mark, no section of ours",
         HostileKind::File,
         "\xEF\xBB\xBF[Other]\r\nx=1\r\n",
         true,
         {},
         true,
         "\xEF\xBB\xBF[Other]\r\nx=1\r\n\r\n[Settings]\r\n" + key + "={new}\r\n"},
        {"comment lines", HostileKind::File,
         comments + key + " = " + old + "  ; set on first run\n\n[Alpha]\na=1\n", true, old, true,
         comments + key + " = {new}  ; set on first run\n\n[Alpha]\na=1\n"},
        {"comment lines, no key yet",
         HostileKind::File,
         comments + "other=2\n[Alpha]\na=1",
         true,
         {},
         true,
         comments + "other=2\n" + key + "={new}\n[Alpha]\na=1"},
        // QSettings trims every ASCII blank around a key: the second line is the key too, and the
        // last of the two is the one it reads.
        {"a vertical tab and a form feed around the key", HostileKind::File,
         "[\vSettings\f]\n" + key + "=stale\n\f" + key + "\v = " + old + "\n", true, old, true,
         "[\vSettings\f]\n" + key + "=stale\n\f" + key + "\v = {new}\n"},
        {"a line QSettings cannot parse in another section", HostileKind::File,
         ours + "[Other]\nx=1\nno equals sign\n", true, old, true,
         oursNew + "[Other]\nx=1\nno equals sign\n"},
        {"a deeply nested @Variant in another section", HostileKind::File, deep + ours, true, old,
         true, deep + oursNew},
        {"an unterminated quote at the end",
         HostileKind::File,
         "[Other]\nx=\"open\n",
         true,
         {},
         false,
         {}},
        {"a 100 MiB file", HostileKind::Huge, ours, false, {}, false, {}},
        {"a folder", HostileKind::Folder, {}, false, {}, false, {}},
        {"a FIFO", HostileKind::Fifo, {}, false, {}, false, {}},
        {"a symbolic link to /dev/zero", HostileKind::LinkToDevZero, {}, false, {}, false, {}},
        {"a symbolic link to a file", HostileKind::LinkToFile, "; linked\n" + ours, true, old, true,
         "; linked\n" + oursNew},
        {"a lock that cannot be removed", HostileKind::LockFolder, ours, true, old, false, {}},
        // Files QSettings reads otherwise than a line at a time would, or differently depending
        // on how it is asked or which version asks: no date is read and nothing is written.
        {"a byte-order mark and a blank before the first key",
         HostileKind::File,
         "\xEF\xBB\xBF Settings\\" + key + "=" + old + "\n",
         true,
         {},
         false,
         {}},
        {"the key in [Settings] and under [General]",
         HostileKind::File,
         ours + "[General]\nSettings\\" + key + "=" + old + "\n",
         true,
         {},
         false,
         {}},
        {"the key under [General] as Settings%2F",
         HostileKind::File,
         "[General]\nSettings%2F" + key + "=" + old + "\n",
         true,
         {},
         false,
         {}},
        {"the key in the root section with a slash",
         HostileKind::File,
         "Settings/" + key + "=" + old + "\n",
         true,
         {},
         false,
         {}},
        {"a subgroup that sorts between the section and the key",
         HostileKind::File,
         ours + "[Settings\\A]\nx=1\n",
         true,
         {},
         false,
         {}},
        {"a list with an item that starts with @",
         HostileKind::File,
         "[Settings]\n" + key + "=@x,y\n",
         true,
         {},
         false,
         {}},
        {"a typed @Variant",
         HostileKind::File,
         "[Settings]\n" + key + "=@Variant(\\0\\0\\0\\n\\0\\0\\0\\x2\\0x)\n",
         true,
         {},
         false,
         {}},
        {"a typed @Rect",
         HostileKind::File,
         "[Settings]\n" + key + "=@Rect(1 2 3 4)\n",
         true,
         {},
         false,
         {}},
    };
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QString hostileLinkTarget(const QString& configDir) {
    return configDir + QStringLiteral("/elsewhere/target.conf");
}

// Puts the case in place as <configDir>/<app>.conf; false when the file system would not let it.
inline bool plantHostile(const HostileCase& c, const QString& configDir, const QString& app) {
    const QString path = configDir + QLatin1Char('/') + app + QStringLiteral(".conf");
    const QByteArray native = QFile::encodeName(path);
    if (!QDir().mkpath(configDir))
        return false;
    switch (c.kind) {
    case HostileKind::File:
        return writeBytes(path, c.before);
    case HostileKind::Folder:
        return QDir().mkdir(path);
    case HostileKind::Fifo:
        return ::mkfifo(native.constData(), 0600) == 0;
    case HostileKind::LinkToDevZero:
        return ::symlink("/dev/zero", native.constData()) == 0;
    case HostileKind::LinkToFile: {
        const QString target = hostileLinkTarget(configDir);
        return QDir().mkpath(configDir + QStringLiteral("/elsewhere")) &&
               writeBytes(target, c.before) &&
               ::symlink("elsewhere/target.conf", native.constData()) == 0;
    }
    case HostileKind::LockFolder:
        return writeBytes(path, c.before) && QDir().mkdir(path + QStringLiteral(".lock"));
    case HostileKind::Huge:
        // Sparse: 100 MiB that cost no disk.
        return writeBytes(path, c.before) && ::truncate(native.constData(), 100 << 20) == 0;
    }
    return false;
}

// What is at a path, without following a link, reading a FIFO or a device, or reading more than
// the first MiB: the kind, the link target, the size, and the bytes.
inline QByteArray pathState(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return "absent";
    QByteArray state = "mode " + QByteArray::number(info.st_mode, 8);
    if (S_ISLNK(info.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(native.constData(), target, sizeof target);
        return state + " -> " + QByteArray(target, n < 0 ? 0 : int(n));
    }
    if (S_ISDIR(info.st_mode))
        return state + " entries " +
               QDir(path)
                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                   .join(QLatin1Char(','))
                   .toUtf8();
    if (!S_ISREG(info.st_mode))
        return state;
    state += " size " + QByteArray::number(qint64(info.st_size)) + " bytes ";
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        state += file.read(1 << 20);
    return state;
}

} // namespace quarvel::testing
