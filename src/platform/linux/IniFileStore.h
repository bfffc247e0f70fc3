#pragma once

#include "platform/SettingsStore.h"

namespace quarvel::platform {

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

} // namespace quarvel::platform
