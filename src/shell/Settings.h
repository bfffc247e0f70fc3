#pragma once

#include "platform/Services.h"

#include <QString>

#include <optional>

namespace quarvel::shell {

// Key names and values are kept scrambled in the store: every character is shifted by 85 within
// the single-byte range 0..255 and the order is reversed. A character that cannot be shifted (or
// lies outside that range) is dropped, so only texts of codes 0..170 come back unchanged.
QString encodeSetting(const QString& text);
QString decodeSetting(const QString& text);

// The logical key of the remembered reminder date.
inline QString durationKey() {
    return QStringLiteral("Duration");
}

// A logical key under the running executable's name, section "Settings". An absent key reads as
// empty text; nullopt means the store could not be read.
std::optional<QString> readSetting(platform::Services& services, const QString& key);
// False when the store could not take the value.
bool writeSetting(platform::Services& services, const QString& key, const QString& value);

} // namespace quarvel::shell
