#pragma once

#include <QString>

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

// QSettings: an ini file in the user's configuration folder on Linux, the per-user registry on
// Windows. A damaged or unreadable file, or a folder in its place, fails both ways and is left as
// it is.
class QtSettingsStore final : public SettingsStore {
public:
    // configDir empty: the user's standard configuration folder.
    explicit QtSettingsStore(QString configDir = {});
    std::optional<QString> read(const QString& application, const QString& section,
                                const QString& key) override;
    bool write(const QString& application, const QString& section, const QString& key,
               const QString& value) override;

    QString filePath(const QString& application) const;

private:
    QString m_configDir;
};

} // namespace quarvel::platform
