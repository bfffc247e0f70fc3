/*
 * Scrambles setting keys and values and keeps them in the platform settings store, under the
 * running executable's base name and one fixed section. A key is scrambled the same way on reads
 * and writes, so a value is found again under the same logical key.
 */
#include "shell/Settings.h"

namespace quarvel::shell {

namespace {

constexpr int shift = 85;
constexpr int highestCode = 255;

// The text is walked from last character to first, so a second pass with the opposite shift
// restores the order. With a shift of 85, 'A' (65) is stored as 150 and read back as 65, while 200
// would move to 285 and is dropped.
QString shifted(const QString& text, int by) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const int code = text.at(i).unicode();
        // Beyond 255 the character has no single-byte code at all.
        if (code > highestCode)
            continue;
        const int moved = code + by;
        if (moved < 0 || moved > highestCode)
            continue;
        result.append(QChar(moved));
    }
    return result;
}

QString section() {
    return QStringLiteral("Settings");
}

} // namespace

QString encodeSetting(const QString& text) {
    return shifted(text, shift);
}

QString decodeSetting(const QString& text) {
    return shifted(text, -shift);
}

std::optional<QString> readSetting(platform::Services& services, const QString& key) {
    const std::optional<QString> stored = services.settings.read(
        services.process.executableBaseName(), section(), encodeSetting(key));
    if (!stored)
        return std::nullopt;
    return decodeSetting(*stored);
}

bool writeSetting(platform::Services& services, const QString& key, const QString& value) {
    return services.settings.write(services.process.executableBaseName(), section(),
                                   encodeSetting(key), encodeSetting(value));
}

} // namespace quarvel::shell
