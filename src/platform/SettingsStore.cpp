#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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
    const QString path = filePath(application);
#ifndef Q_OS_WIN
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || !info.isReadable()))
        return std::nullopt;
#endif
    auto store = openStore(path);
    if (store->status() != QSettings::NoError)
        return std::nullopt;
    store->beginGroup(section);
    const QVariant value = store->value(key);
    return value.isValid() ? value.toString() : QString{};
}

bool QtSettingsStore::write(const QString& application, const QString& section, const QString& key,
                            const QString& value) {
    const QString path = filePath(application);
#ifndef Q_OS_WIN
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return false;
#endif
    auto store = openStore(path);
    if (store->status() != QSettings::NoError)
        return false;
    store->beginGroup(section);
    store->setValue(key, value);
    store->endGroup();
    store->sync();
    return store->status() == QSettings::NoError;
}

} // namespace quarvel::platform
