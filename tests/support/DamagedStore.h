#pragma once

// Puts a real settings folder into the states a user's store can be found in.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

namespace quarvel::testing {

enum class StoreDamage {
    GarbageFile,        // <app>.conf full of bytes that are no settings file
    FolderInFilesPlace, // a directory named <app>.conf
    UnreadableFile,     // <app>.conf without read or write permission
    ReadOnlyFile,       // <app>.conf that may be read but not written
    ReadOnlyFolder,     // the folder exists but takes no new files
    FileInFoldersPlace, // a plain file where the folder should be
};

inline QByteArray garbageBytes() {
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.append(char((i * 7919 + 13) % 256));
    return bytes;
}

// Gives back the folder to hand to the store, and undoes the permission changes when it goes.
class DamagedStore {
public:
    DamagedStore(const QString& root, const QString& application, StoreDamage damage)
        : configDir(root + QStringLiteral("/config")) {
        const QString file = configDir + QLatin1Char('/') + application + QStringLiteral(".conf");
        switch (damage) {
        case StoreDamage::GarbageFile:
            QDir().mkpath(configDir);
            writeFile(file, garbageBytes());
            break;
        case StoreDamage::FolderInFilesPlace:
            QDir().mkpath(file);
            break;
        case StoreDamage::UnreadableFile:
            QDir().mkpath(configDir);
            writeFile(file, "[Settings]\nkept=1\n");
            QFile::setPermissions(file, {});
            m_restore << file;
            if (QFile probe(file); probe.open(QIODevice::ReadOnly))
                skipReason = QStringLiteral("this user reads files without read permission");
            break;
        case StoreDamage::ReadOnlyFile:
            QDir().mkpath(configDir);
            writeFile(file, "[Settings]\nk=kept\n");
            QFile::setPermissions(file, QFile::ReadOwner);
            m_restore << file;
            if (QFile probe(file); probe.open(QIODevice::Append))
                skipReason = QStringLiteral("this user writes files without write permission");
            break;
        case StoreDamage::ReadOnlyFolder:
            QDir().mkpath(configDir);
            QFile::setPermissions(configDir, QFile::ReadOwner | QFile::ExeOwner);
            m_restore << configDir;
            if (QFile probe(configDir + QStringLiteral("/probe"));
                probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                skipReason = QStringLiteral("this user writes into read-only folders");
            }
            break;
        case StoreDamage::FileInFoldersPlace:
            writeFile(configDir, "not a folder");
            break;
        }
    }
    ~DamagedStore() {
        for (const QString& path : m_restore)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    DamagedStore(const DamagedStore&) = delete;
    DamagedStore& operator=(const DamagedStore&) = delete;

    // Every file under the root with its bytes, to show that nothing was changed.
    static QMap<QString, QByteArray> snapshot(const QString& root) {
        QMap<QString, QByteArray> files;
        QDir dir(root);
        for (const QFileInfo& info :
             dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (info.isDir()) {
                files.insert(info.filePath() + QLatin1Char('/'), {});
                files.insert(snapshot(info.filePath()));
            } else if (QFile f(info.filePath()); f.open(QIODevice::ReadOnly)) {
                files.insert(info.filePath(), f.readAll());
            } else {
                files.insert(info.filePath(), QByteArrayLiteral("<unreadable>"));
            }
        }
        return files;
    }

    const QString configDir;
    QString skipReason; // set when this user's rights ignore the damage

private:
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    QStringList m_restore;
};

} // namespace quarvel::testing
