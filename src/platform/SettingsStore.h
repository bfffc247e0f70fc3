#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quarvel::platform {

// The per-user store of text values, addressed by application name, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // An absent key reads as empty text; nullopt means the store could not be read.
    virtual std::optional<QString> read(const QString& application, const QString& section,
                                        const QString& key) = 0;
    // True only once the value is safely stored.
    virtual bool write(const QString& application, const QString& section, const QString& key,
                       const QString& value) = 0;
};

#ifdef Q_OS_WIN
// The per-user registry, where the platform's settings functions have always kept a program's
// values: HKEY_CURRENT_USER\<base>\<application>\<section>, each a string in the system's ANSI
// code page as earlier copies wrote it, or, where that code page cannot hold the text's bytes
// (double-byte ones), each byte as the character of that code. A value of another type or of more
// than a few kilobytes, or a key that cannot be opened, cannot be read and is left as it is.
class RegistryStore final : public SettingsStore {
public:
    explicit RegistryStore(QString base = QStringLiteral("Software\\VB and VBA Program Settings"));

    std::optional<QString> read(const QString& application, const QString& section,
                                const QString& key) override;
    bool write(const QString& application, const QString& section, const QString& key,
               const QString& value) override;

    // The key's full name, as the registry editor shows it.
    QString location(const QString& application, const QString& section) const;

private:
    QString m_base;
};
using UserSettingsStore = RegistryStore;
#else
// An ini file in the user's configuration folder, in QSettings' own format, of which only the one
// key asked for is ever read or changed: every other byte stays as it is. A file that is no text
// file of sane size (a folder, a FIFO, a device, binary bytes, more than 1 MiB), or whose lock is
// not free within a moment, fails both ways and is left as it is.
class IniFileStore final : public SettingsStore {
public:
    // configDir empty: the user's standard configuration folder.
    explicit IniFileStore(QString configDir = {});
    std::optional<QString> read(const QString& application, const QString& section,
                                const QString& key) override;
    bool write(const QString& application, const QString& section, const QString& key,
               const QString& value) override;

    QString filePath(const QString& application) const;

private:
    QString m_configDir;
};
using UserSettingsStore = IniFileStore;
#endif

} // namespace quarvel::platform
