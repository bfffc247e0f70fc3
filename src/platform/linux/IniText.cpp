#include "platform/linux/IniText.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace quarvel::platform::ini {

namespace {

constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

bool isHexDigit(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int octalValue(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// One logical line: a line break inside quotes or after a backslash does not end it, an unquoted
// ';' does (what follows is a comment).
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;     // one past the last byte
    qsizetype equals = -1; // the first unquoted '=', or -1
};

bool nextLine(QByteArrayView text, qsizetype& pos, Line& line) {
    const qsizetype size = text.size();
    qsizetype i = pos;
    for (;;) {
        while (i < size && (isBlank(text[i]) || isLineBreak(text[i])))
            ++i;
        if (i >= size || text[i] != ';')
            break;
        while (i < size && !isLineBreak(text[i]))
            ++i;
    }
    line = Line{i, i, -1};
    bool quoted = false;
    while (i < size) {
        const char c = text[i];
        if ((isLineBreak(c) || c == ';') && !quoted)
            break;
        ++i;
        if (c == '=' && !quoted && line.equals < 0) {
            line.equals = i - 1;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i < size) {
            const char escaped = text[i++];
            // "\r\n" and "\n\r" after a backslash continue the line as one break.
            if (i < size && isLineBreak(escaped) && isLineBreak(text[i]) && text[i] != escaped)
                ++i;
        }
    }
    line.end = i;
    pos = i;
    return line.end > line.start;
}

// "%XX" and "%UXXXX" are characters, a backslash is a group separator.
QString unescapedKey(QByteArrayView bytes) {
    const QString text = QString::fromUtf8(bytes);
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c == QLatin1Char('%') && i + 1 < text.size()) {
            const bool wide = text.at(i + 1) == QLatin1Char('U');
            const qsizetype first = wide ? i + 2 : i + 1;
            const qsizetype digits = wide ? 4 : 2;
            if (first + digits <= text.size()) {
                bool ok = false;
                const ushort code = QStringView(text).sliced(first, digits).toUShort(&ok, 16);
                if (ok) {
                    result += QChar(code);
                    i = first + digits;
                    continue;
                }
            }
        }
        result += c;
        ++i;
    }
    return result;
}

// The group a section header opens, with its trailing '/'; empty for the root group.
QString sectionPath(QByteArrayView header) {
    qsizetype close = header.indexOf(']');
    if (close < 0)
        close = header.size();
    const QByteArrayView name = header.first(close).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
    return unescapedKey(name) + QLatin1Char('/');
}

void chopTrailingBlanks(QString& text, qsizetype limit) {
    qsizetype n = text.size();
    while (n > limit && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t')))
        --n;
    text.truncate(n);
}

// QSettings marks typed values with a leading '@' and doubles the '@' of text that has one. Text,
// byte arrays and "no value" are taken as the text QSettings gives for them; the others
// (rectangles, dates, serialised variants) would have to be decoded, which is what this reader
// exists to avoid, so they give nullopt.
std::optional<QString> asText(const QString& value) {
    if (!value.startsWith(QLatin1Char('@')))
        return value;
    if (value.endsWith(QLatin1Char(')'))) {
        if (value.startsWith(QLatin1String("@String(")))
            return value.sliced(8).chopped(1);
        if (value.startsWith(QLatin1String("@ByteArray(")))
            return QString::fromUtf8(value.sliced(11).chopped(1).toLatin1());
        if (value == QLatin1String("@Invalid()"))
            return QString{};
        for (const char* typed : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("})
            if (value.startsWith(QLatin1String(typed)))
                return std::nullopt;
    }
    return value.startsWith(QLatin1String("@@")) ? value.sliced(1) : value;
}

// In a list QSettings only undoubles a leading "@@"; one item with a single '@' makes the whole
// list a list of typed values, which has no text.
std::optional<QString> listAsText(QStringList items) {
    for (QString& item : items) {
        if (!item.startsWith(QLatin1Char('@')))
            continue;
        if (!item.startsWith(QLatin1String("@@")))
            return std::nullopt;
        item.remove(0, 1);
    }
    return items.join(QLatin1Char(','));
}

// The escapes of one letter: as QSettings reads them, and which of them it writes.
struct SimpleEscape {
    char letter;
    char16_t code;
    bool written;
};
constexpr SimpleEscape kSimpleEscapes[] = {
    {'a', '\a', true},  {'b', '\b', true}, {'f', '\f', true},  {'n', '\n', true},
    {'r', '\r', true},  {'t', '\t', true}, {'v', '\v', true},  {'"', '"', true},
    {'\\', '\\', true}, {'?', '?', false}, {'\'', '\'', false}};

// A value as QSettings reads it into a string: blanks around it dropped unless quoted or escaped,
// backslash escapes, quotes, and unquoted commas that split it into a list.
class ValueReader {
public:
    explicit ValueReader(QByteArrayView bytes)
        : v(bytes) {}

    std::optional<QString> read() {
        skipBlanks();
        while (i < v.size() && !cutShort) {
            const char c = v[i];
            if (c == '\\')
                readEscape();
            else if (c == '"')
                readQuote();
            else if (c == ',' && !inQuotes)
                readComma();
            else
                readRun();
        }
        if (!cutShort && !quoted)
            chopTrailingBlanks(current, chopLimit);
        if (!isList)
            return asText(current);
        items.append(current);
        return listAsText(items);
    }

private:
    void skipBlanks() {
        while (i < v.size() && isBlank(v[i]))
            ++i;
        chopLimit = current.size();
    }
    // An escape's character, and blanks before it stay.
    void appendCode(char16_t code) {
        current += QChar(code);
        chopLimit = current.size();
    }
    void readEscape() {
        if (++i >= v.size()) {
            cutShort = true; // the text ended inside an escape: nothing is trimmed then
            return;
        }
        const char e = v[i++];
        for (const SimpleEscape& simple : kSimpleEscapes)
            if (e == simple.letter)
                return appendCode(simple.code);
        if (e == 'x' || octalValue(e) >= 0)
            return readNumericEscape(e);
        // A line continuation, or an unknown escape, which is dropped.
        if (isLineBreak(e) && i < v.size() && isLineBreak(v[i]) && v[i] != e)
            ++i;
        chopLimit = current.size();
    }
    void readNumericEscape(char e) {
        const bool hex = e == 'x';
        if (hex && i >= v.size()) {
            cutShort = true;
            return;
        }
        if (hex && hexValue(v[i]) < 0) {
            chopLimit = current.size();
            return;
        }
        char16_t code = hex ? 0 : static_cast<char16_t>(octalValue(e));
        int digit;
        while (i < v.size() && (digit = hex ? hexValue(v[i]) : octalValue(v[i])) >= 0) {
            code = static_cast<char16_t>((code << (hex ? 4 : 3)) + digit);
            ++i;
        }
        if (i >= v.size()) {
            current += QChar(code);
            cutShort = true;
            return;
        }
        appendCode(code);
    }
    void readQuote() {
        ++i;
        quoted = true;
        inQuotes = !inQuotes;
        if (!inQuotes)
            skipBlanks();
    }
    void readComma() {
        if (!quoted)
            chopTrailingBlanks(current, chopLimit);
        isList = true;
        items.append(current);
        current.clear();
        quoted = false;
        ++i;
        skipBlanks();
    }
    // Plain text up to the next character with a meaning.
    void readRun() {
        qsizetype j = i + 1;
        while (j < v.size() && v[j] != '\\' && v[j] != '"' && v[j] != ',')
            ++j;
        current += utf8(v.sliced(i, j - i));
        i = j;
    }

    QByteArrayView v;
    qsizetype i = 0;
    QString current;
    QStringList items;
    QStringDecoder utf8{QStringDecoder::Utf8};
    qsizetype chopLimit = 0; // blanks before this index came from escapes or quotes and stay
    bool isList = false;
    bool cutShort = false;
    bool inQuotes = false;
    bool quoted = false;
};

std::optional<QString> unescapedValue(QByteArrayView v) {
    return ValueReader(v).read();
}

// One character of a text value as QSettings writes it. After a numeric escape a hex digit must
// be escaped too, or it would be read as part of that escape.
void appendEscaped(QByteArray& out, QStringView text, qsizetype& i, bool& escapeHexNext) {
    const char16_t c = text[i].unicode();
    if (escapeHexNext && isHexDigit(c)) {
        out += "\\x" + QByteArray::number(c, 16);
        return;
    }
    escapeHexNext = false;
    if (c == 0) {
        out += "\\0";
        escapeHexNext = true;
        return;
    }
    for (const SimpleEscape& simple : kSimpleEscapes) {
        if (simple.written && c == simple.code) {
            out += '\\';
            out += simple.letter;
            return;
        }
    }
    if (c < 0x20) {
        out += "\\x" + QByteArray::number(c, 16);
        escapeHexNext = true;
    } else if (c < 0x7F) {
        out += static_cast<char>(c);
    } else {
        const bool pair =
            QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        out += text.sliced(i, pair ? 2 : 1).toUtf8();
        i += pair ? 1 : 0;
    }
}

// A key line as QSettings files it: under its group, with its value's bytes still escaped.
struct Entry {
    QString key; // group path included
    QString group;
    QByteArrayView value;
    Line line;
    friend bool operator==(const Entry& a, const Entry& b) {
        return a.key == b.key && a.group == b.group && a.value == b.value;
    }
};

struct Scan {
    QList<Entry> entries;
    QStringList groups;                // every section header's group, in file order
    std::optional<Line> lastOfSection; // the last line of the last wanted section, header included
};

Scan scan(QByteArrayView text, const QString& wantedSection) {
    Scan result;
    QString current;
    qsizetype pos = text.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    Line line;
    while (nextLine(text, pos, line)) {
        const QByteArrayView bytes = text.sliced(line.start, line.end - line.start);
        if (bytes.startsWith('[')) {
            current = sectionPath(bytes);
            result.groups.append(current);
            if (current == wantedSection)
                result.lastOfSection = line;
            continue;
        }
        if (current == wantedSection)
            result.lastOfSection = line;
        if (line.equals < 0)
            continue;
        // Trimmed of all ASCII white space, as QSettings trims a key: a vertical tab or a form
        // feed at either end is no part of it, nor a break left by a line continuation.
        const QByteArrayView name = text.sliced(line.start, line.equals - line.start).trimmed();
        result.entries.append(Entry{current + unescapedKey(name), current,
                                    text.sliced(line.equals + 1, line.end - line.equals - 1),
                                    line});
    }
    return result;
}

// What QSettings makes of the key, when every way it reads the file agrees on that.
struct Lookup {
    enum Kind { Absent, Text, Unclear } kind = Absent;
    QString text;
    std::optional<Line> line; // the line QSettings takes the value from
};

Lookup lookUp(const Scan& scanned, const QString& section, const QString& key) {
    const QString wantedSection = section + QLatin1Char('/');
    const QString wanted = wantedSection + key;
    // QSettings reads a single key by parsing only the last section whose name sorts at or
    // before it; a subgroup that sorts between the section and the key hides the key from that
    // read, though reading all keys finds it. Nothing written there would reach both.
    for (const QString& group : scanned.groups)
        if (group > wantedSection && group <= wanted)
            return {Lookup::Unclear, {}, {}};
    Lookup result;
    QByteArrayView value;
    for (const Entry& entry : scanned.entries) {
        if (entry.key != wanted)
            continue;
        // Spelled in another section ("Settings\\key" under [General]), the key is found or not,
        // and wins or loses against [Settings], depending on how the file is read. That includes
        // a first key after a byte-order mark and a blank, which Qt 6.4 takes for another key
        // (the blank stays in it) and later versions for this one.
        if (entry.group != wantedSection)
            return {Lookup::Unclear, {}, {}};
        result.line = entry.line;
        result.kind = Lookup::Text;
        value = entry.value;
    }
    if (result.kind == Lookup::Text) {
        const std::optional<QString> text = unescapedValue(value);
        if (!text)
            return {Lookup::Unclear, {}, {}};
        result.text = *text;
    }
    return result;
}

// Whether the edited text reads back as value, with every other key as it was: the same lines in
// the same sections, and no section gone or new but ours. Where the old text would have run into
// what was added (an open quote, a trailing backslash), it does not.
bool readsBack(const Scan& before, const Scan& after, const QString& section, const QString& key,
               const QString& value) {
    const QString wantedSection = section + QLatin1Char('/');
    const QString wanted = wantedSection + key;
    const auto others = [&wanted](const Scan& s) {
        QList<Entry> rest;
        for (const Entry& e : s.entries)
            if (e.key != wanted)
                rest.append(e);
        return rest;
    };
    QStringList groups = before.groups;
    if (!before.lastOfSection)
        groups.append(wantedSection);
    const Lookup written = lookUp(after, section, key);
    return written.kind == Lookup::Text && written.text == value &&
           others(after) == others(before) && after.groups == groups;
}

QByteArrayView lineBreakOf(QByteArrayView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            return "\n";
        if (text[i] == '\r')
            return i + 1 < text.size() && text[i + 1] == '\n' ? QByteArrayView("\r\n")
                                                              : QByteArrayView("\r");
    }
    return "\n";
}

} // namespace

QByteArray escapedKey(const QString& key) {
    static constexpr char hex[] = "0123456789ABCDEF";
    QByteArray result;
    result.reserve(key.size() * 3);
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            result += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.') {
            result += static_cast<char>(c);
        } else if (c <= 0xFF) {
            result += '%';
            result += hex[c >> 4];
            result += hex[c & 0xF];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hex[(c >> shift) & 0xF];
        }
    }
    return result;
}

QByteArray escapedValue(const QString& value) {
    // As QSettings writes text: with a NUL in it as "@String(...)", else with a leading '@'
    // doubled.
    QString text = value;
    if (text.contains(QChar::Null))
        text = QLatin1String("@String(") + text + QLatin1Char(')');
    else if (text.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('@'));
    QByteArray result;
    result.reserve(text.size() * 2);
    bool escapeHexNext = false;
    for (qsizetype i = 0; i < text.size(); ++i)
        appendEscaped(result, text, i, escapeHexNext);
    const bool needsQuotes = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char(';') || c == QLatin1Char(',') || c == QLatin1Char('=');
    });
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

std::optional<QString> valueOf(QByteArrayView text, const QString& section, const QString& key) {
    const Lookup found = lookUp(scan(text, section + QLatin1Char('/')), section, key);
    if (found.kind != Lookup::Text)
        return std::nullopt;
    return found.text;
}

namespace {

// Only the value changes: the key as written, the blanks around the value and a comment after it
// stay.
QByteArray replacedValue(QByteArrayView text, const Line& line, const QString& value) {
    qsizetype from = line.equals + 1;
    while (from < line.end && isBlank(text[from]))
        ++from;
    qsizetype to = line.end;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.first(from).toByteArray() + escapedValue(value) + text.sliced(to).toByteArray();
}

// After the section's last line, and after a comment on that line.
QByteArray appendedToSection(QByteArrayView text, const Line& last, const QByteArray& entry) {
    qsizetype at = last.end;
    while (at < text.size() && !isLineBreak(text[at]))
        ++at;
    return text.first(at).toByteArray() + lineBreakOf(text).toByteArray() + entry +
           text.sliced(at).toByteArray();
}

// A new section at the end, a blank line before it.
QByteArray withNewSection(QByteArrayView text, const QString& section, const QByteArray& entry) {
    const QByteArray lineBreak = lineBreakOf(text).toByteArray();
    QByteArray result = text.toByteArray();
    const qsizetype bom = text.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    if (result.size() > bom) {
        if (!isLineBreak(result.back()))
            result += lineBreak;
        result += lineBreak;
    }
    QByteArray header = escapedKey(section);
    if (header.compare("general", Qt::CaseInsensitive) == 0)
        header.prepend('%');
    return result + '[' + header + ']' + lineBreak + entry + lineBreak;
}

} // namespace

std::optional<QByteArray> withValue(QByteArrayView text, const QString& section, const QString& key,
                                    const QString& value) {
    const QString wantedSection = section + QLatin1Char('/');
    const Scan before = scan(text, wantedSection);
    const Lookup found = lookUp(before, section, key);
    if (found.kind == Lookup::Unclear)
        return std::nullopt;
    const QByteArray entry = escapedKey(key) + '=' + escapedValue(value);
    QByteArray result;
    if (found.line)
        result = replacedValue(text, *found.line, value);
    else if (before.lastOfSection)
        result = appendedToSection(text, *before.lastOfSection, entry);
    else
        result = withNewSection(text, section, entry);
    if (!readsBack(before, scan(result, wantedSection), section, key, value))
        return std::nullopt;
    return result;
}

} // namespace quarvel::platform::ini
