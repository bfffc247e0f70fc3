/*
 * Answers the catalogue's queries from the compile-time tables, which it reaches through
 * tableInfo, and wraps their UTF-16 constants in QStrings that point at the constants rather than
 * copy them. Names are matched exactly and case-sensitively by position(). Several functions build
 * on it, and entryLabel and entryNamed check every table to write or resolve a text found in more
 * than one. The only shared state is Qt's global pixmap cache, which loadPicture fills for screen
 * pictures; print pictures bypass it.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/Descriptions.h"

#include <QPixmapCache>

namespace quarvel::catalogue {

namespace {

// Each string points into its constant through constantText; reserving first keeps the list from
// growing piece by piece.
template <typename List> QStringList texts(const List& list) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(list.size()));
    for (const std::u16string_view text : list)
        out.append(constantText(text));
    return out;
}

} // namespace

// fromRawData keeps only a pointer, so the text must outlive every copy of the returned string.
QString constantText(std::u16string_view text) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                static_cast<qsizetype>(text.size()));
}

QStringList entries(Table table) {
    return texts(tableInfo(table).entries);
}

// A linear scan where the first match wins, so a text repeated within one table resolves to its
// earliest position.
std::optional<std::size_t> position(Table table, QStringView name) {
    const auto list = tableInfo(table).entries;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (QStringView(list[i]) == name)
            return i;
    return std::nullopt;
}

QString stoneName(Stone stone) {
    return constantText(kStoneNames[stone]);
}

QString kindName(Table table) {
    return QLatin1String(tableInfo(table).kindName);
}

std::u16string_view entryName(Entry entry) {
    const std::span<const std::u16string_view> entries = tableInfo(entry.table).entries;
    // A negative or past-the-end position gives an empty view instead of indexing out of range.
    if (entry.position < 0 || static_cast<std::size_t>(entry.position) >= entries.size())
        return {};
    return entries[static_cast<std::size_t>(entry.position)];
}

QString entryText(Entry entry) {
    return constantText(entryName(entry));
}

QString entryLabel(Entry entry) {
    const std::u16string_view name = entryName(entry);
    QString label = constantText(name);
    const auto inTable = [name](const TableInfo& other) { return position(other.table, name); };
    // The kind is added as soon as any other table holds the same text; an empty name never gets
    // one.
    for (const TableInfo& other : kTables)
        if (!name.empty() && other.table != entry.table && inTable(other))
            return label + QStringLiteral(" (") + kindName(entry.table) + QLatin1Char(')');
    return label;
}

std::optional<Entry> entryNamed(QStringView name) {
    const auto at = [](Table table, QStringView text) -> std::optional<Entry> {
        if (const std::optional<std::size_t> found = position(table, text))
            return Entry{table, static_cast<int>(*found)};
        return std::nullopt;
    };
    // Exact texts come first, in Table order, so a plain "Stress" resolves to Diseases.
    for (const TableInfo& info : kTables)
        if (const auto entry = at(info.table, name))
            return entry;
    // "Stress (Mental illness)" ends with the 17-character kind, and chopping it leaves "Stress"
    // to look up in Illnesses.
    for (const TableInfo& info : kTables) {
        const QString kind = QStringLiteral(" (") + kindName(info.table) + u')';
        if (name.endsWith(kind))
            if (const auto entry = at(info.table, name.chopped(kind.size())))
                return entry;
    }
    return std::nullopt;
}

QString stonesHeading(Table table) {
    return table == Table::Organs ? QStringLiteral("Related Crystal(s)")
                                  : QStringLiteral("Crystal(s) that can be used as Remedy");
}

std::optional<Profile> stoneProfile(QStringView name) {
    const auto k = position(Table::Stones, name);
    if (!k)
        return std::nullopt;
    // The stone's position indexes both kStoneProfiles and kDescriptions, so both must follow the
    // stone table's order.
    const StoneProfile& profile = kStoneProfiles[*k];
    return Profile{static_cast<Stone>(*k), constantText(kDescriptions[*k]), texts(profile.diseases),
                   texts(profile.illnesses), texts(profile.organs)};
}

QStringList stonesServing(Table table, QStringView name) {
    const std::span<const StonesServing> lookup = tableInfo(table).lookup;
    QStringList stones;
    // The size check gives an empty list for the stones' table, whose lookup is empty.
    if (const auto i = position(table, name); i && *i < lookup.size()) {
        stones.reserve(static_cast<qsizetype>(lookup[*i].stones.size()));
        for (const Stone stone : lookup[*i].stones)
            stones.append(stoneName(stone));
    }
    return stones;
}

QPixmap stonePicture(Stone stone) {
    return loadPicture(QLatin1String(":/stones/") + constantText(kPictureFiles[stone]));
}

QImage stonePrintPicture(Stone stone) {
    // Decoded anew each time: printing is rare, and a pixmap would need a display.
    return QImage(QLatin1String(":/stones/print/") + constantText(kPictureFiles[stone]));
}

QPixmap loadPicture(const QString& file) {
    QPixmap picture;
    if (QPixmapCache::find(file, &picture))
        return picture;
    // A picture that fails to load is not cached, so every later call tries the file again and
    // returns a null pixmap.
    if (picture.load(file))
        QPixmapCache::insert(file, picture);
    return picture;
}

} // namespace quarvel::catalogue
