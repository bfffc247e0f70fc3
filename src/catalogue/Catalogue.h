#pragma once

// The catalogue's questions: a table's entries, everything known about one stone, the stones that
// serve an organ, condition or disease, and a stone's picture. Every answer is computed from the
// compile-time data; the only state is Qt's cache of decoded pictures.

#include "catalogue/CatalogueData.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

namespace quarvel::catalogue {

// The four tables a search runs over, in the order searches and found entries are listed in.
enum class Table : std::uint8_t { Stones, Diseases, Illnesses, Organs };

// What the program knows of one table.
struct TableInfo {
    Table table;
    const char* name;     // as the catalogue has always called it
    const char* kindName; // what one entry is: "Crystal", "Physical disease"...
    std::span<const std::u16string_view> entries;
    std::span<const StonesServing> lookup; // row i serves entry i; none for the stones
};

// clang-format off
inline constexpr std::array<TableInfo, 4> kTables = {{
    {Table::Stones, "StoneTable", "Crystal", kStoneNames, {}},
    {Table::Diseases, "DiseaseTable", "Physical disease", kDiseaseNames, kDiseaseStones},
    {Table::Illnesses, "IllnessTable", "Mental illness", kIllnessNames, kIllnessStones},
    {Table::Organs, "OrganTable", "Organ / body part", kOrganNames, kOrganStones},
}};
// clang-format on

consteval bool tablesInEnumOrder() {
    for (std::size_t i = 0; i < kTables.size(); ++i)
        if (kTables[i].table != static_cast<Table>(i))
            return false;
    return true;
}
static_assert(tablesInEnumOrder());

constexpr const TableInfo& tableInfo(Table table) {
    return kTables[static_cast<std::size_t>(table)];
}

// A stone, disease, condition or organ, by its position in its table.
struct Entry {
    Table table = Table::Stones;
    int position = 0;
    friend constexpr bool operator==(Entry, Entry) = default;
};

// What the program shows of an entry, and where: each text is made here and nowhere else.

// "Crystal", "Physical disease", "Mental illness" or "Organ / body part".
QString kindName(Table table);
// The entry's text in its table; empty for a position outside the table.
std::u16string_view entryName(Entry entry);
QString entryText(Entry entry);
// The entry's text, followed by its kind in brackets when the same text stands in two tables, as
// "Stress (Physical disease)" and "Stress (Mental illness)" do; any other entry's plain text.
// For lists that mix kinds without showing them, such as a stone's entries.
QString entryLabel(Entry entry);
// The stone or entry named exactly so. A text in two tables is taken from the first in Table
// order, unless it carries its kind in brackets as entryLabel() writes it: "Stress (Mental
// illness)". Nothing for any other text.
std::optional<Entry> entryNamed(QStringView name);

// The headings over a stone's three lists (diseases, mental conditions, organs), and over the
// stones that serve an entry of table.
inline constexpr std::array<const char*, 3> kStoneListHeadings = {
    "Remedy for Physical Disease(s)", "Remedy for Mental Illness(es)",
    "Remedy for Organ(s) / Body Part(s)"};
QString stonesHeading(Table table);

// Every entry of a table, in table order. Entries are matched letter for letter, misspellings and
// all, and two tables may hold the same text ("Stress").
QStringList entries(Table table);

// The position of the entry that equals name exactly: case-sensitive, nothing trimmed.
std::optional<std::size_t> position(Table table, QStringView name);

QString stoneName(Stone stone);

// What the stone page shows of one stone. The three lists are the profile's own texts, a few of
// them spelled otherwise than the catalogue entry of the same meaning ("Hearts" for "Heart").
struct Profile {
    Stone stone;
    QString description;
    QStringList diseases;
    QStringList illnesses;
    QStringList organs;
};

// The profile of the stone whose name equals stoneName exactly; nothing for any other text.
std::optional<Profile> stoneProfile(QStringView stoneName);

// The stones that serve the entry of table equal to name, in the order its row lists them; empty
// for any other text and for the stones' own table.
QStringList stonesServing(Table table, QStringView name);

// The stone's picture, decoded on first use; a null pixmap when it does not load.
QPixmap stonePicture(Stone stone);
// The same picture drawn kPrintPictureScale times larger, for paper: printed at the size the
// window shows it at, it stays sharp. A null image when it does not load.
inline constexpr int kPrintPictureScale = 3;
QImage stonePrintPicture(Stone stone);
// Decodes a picture file once and keeps it in Qt's pixmap cache.
QPixmap loadPicture(const QString& file);

// The text of a constant as a QString that shares the constant's storage.
QString constantText(std::u16string_view text);

} // namespace quarvel::catalogue
