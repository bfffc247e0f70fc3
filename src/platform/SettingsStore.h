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

} // namespace quarvel::platform
