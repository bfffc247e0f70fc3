#include "platform/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <memory>

namespace quarvel::platform {

namespace {

std::unique_ptr<QSettings> openStore(const QString& path) {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(path, QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
#endif
}

// Every line an ini file needs: blank, a comment, a [section] or a key=value. A line of any other
// kind is damage, which QSettings would silently drop on its next write.
bool wellFormedIni(QByteArray bytes) {
    if (!bytes.isValidUtf8())
        return false;
    bytes.replace('\r', '\n');
    for (const QByteArray& untrimmed : bytes.split('\n')) {
        const QByteArray line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[') ? !line.contains(']') : !line.contains('='))
            return false;
    }
    return true;
}

// QSettings alone treats an unreadable file as empty, takes a folder for a missing file, replaces
// bytes it cannot decode, and reports a damaged file only to the first reader in the process (it
// keeps what it parsed); a write would then put what little it understood in place of the
// user's file.
std::unique_ptr<QSettings> openIntactStore(const QString& path) {
#ifndef Q_OS_WIN
    const QFileInfo info(path);
    if (info.exists()) {
        QFile file(path);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly) || !wellFormedIni(file.readAll()))
            return nullptr;
    }
#endif
    auto store = openStore(path);
    static_cast<void>(store->allKeys()); // parses every section
    if (store->status() != QSettings::NoError)
        return nullptr;
    return store;
}

} // namespace

QtSettingsStore::QtSettingsStore(QString configDir)
    : m_configDir(std::move(configDir)) {}

QString QtSettingsStore::filePath(const QString& application) const {
#ifdef Q_OS_WIN
    Q_UNUSED(m_configDir);
    return QLatin1String("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\") +
           application;
#else
    const QString dir =
        m_configDir.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            : m_configDir;
    return dir + QLatin1Char('/') + application + QLatin1String(".conf");
#endif
}

std::optional<QString> QtSettingsStore::read(const QString& application, const QString& section,
                                             const QString& key) {
    if (application.isEmpty())
        return std::nullopt;
    const auto store = openIntactStore(filePath(application));
    if (!store)
        return std::nullopt;
    store->beginGroup(section);
    const QVariant value = store->value(key);
    if (!value.isValid())
        return QString{};
    // An unquoted comma, typed in by hand, turns an ini value into a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool QtSettingsStore::write(const QString& application, const QString& section, const QString& key,
                            const QString& value) {
    if (application.isEmpty())
        return false;
    const auto store = openIntactStore(filePath(application));
    if (!store)
        return false;
    store->beginGroup(section);
    store->setValue(key, value);
    store->endGroup();
    store->sync();
    return store->status() == QSettings::NoError;
}

} // namespace quarvel::platform
