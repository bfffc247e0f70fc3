#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// One key of an ini text, read and replaced in place. The grammar is the one QSettings' IniFormat
// reads and writes (line continuations, quotes, escapes, %XX in keys), so files written either way
// read the same both ways; but nothing besides the one key is ever turned into a value, and every
// byte outside that key's line stays as it is.
namespace quarvel::platform::ini {

// The text stored under section/key, as QSettings would give it as a string (a list comes back
// joined with commas); the last of several entries in the section wins. Nullopt when the key is
// not there, and also when QSettings' answer is not plain text or not one answer: a typed value
// (a rectangle, a serialised variant, a list with a typed item), the key spelled under another
// section too, or a subgroup that hides the section from a read of the single key.
std::optional<QString> valueOf(QByteArrayView text, const QString& section, const QString& key);

// The text with section/key holding value: the existing entry's value replaced, or a new line at
// the end of the section, or a new section at the end. Nullopt, and nothing to write, where
// valueOf cannot tell what QSettings reads, or where the result would not read back as value with
// every other key as it was (say, an unterminated quote that would swallow the new line).
std::optional<QByteArray> withValue(QByteArrayView text, const QString& section, const QString& key,
                                    const QString& value);

// The forms QSettings writes, exposed for the tests.
QByteArray escapedKey(const QString& key);
QByteArray escapedValue(const QString& value);

} // namespace quarvel::platform::ini
