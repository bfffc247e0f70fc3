#pragma once

#include <QString>

namespace quarvel::shell {

// Removes blanks (code 32) at both ends and nothing else: tabs and line breaks stay.
inline QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return begin == 0 && end == text.size() ? text : text.mid(begin, end - begin);
}

// The title every message box of the program carries.
inline QString applicationTitle() {
    return QStringLiteral("Quarvel");
}

} // namespace quarvel::shell
