#pragma once

#include "platform/SettingsStore.h"

namespace quarvel::platform {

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

    // For the tests: the key's full name, as the registry editor shows it.
    QString location(const QString& application, const QString& section) const;

private:
    QString m_base;
};

} // namespace quarvel::platform
