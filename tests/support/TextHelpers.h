#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

namespace quarvel::testing {

// A text made of the given character codes, for the ones a literal cannot show plainly.
inline QString codes(std::initializer_list<int> list) {
    QString text;
    for (const int code : list)
        text.append(QChar(code));
    return text;
}

// A store read as comparable text, an unreadable store included.
inline QString shown(const std::optional<QString>& read) {
    return read ? *read : QStringLiteral("<unreadable>");
}

} // namespace quarvel::testing
