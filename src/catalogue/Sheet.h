#pragma once

// What a sheet holds, the page that is printed, saved or copied: what the window shows for a
// stone, an ailment or a search, in the window's own words and with nothing cut off by a scroll
// bar. The content only; how it is laid out on paper is the windows' business.

#include "catalogue/Catalogue.h"
#include "catalogue/Find.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace quarvel::catalogue {

// A list under its heading, entries in the order shown.
struct SheetList {
    QString heading;
    QStringList items;
};

// One stone in full: the stone page's description and its three lists.
struct StoneSheet {
    Stone stone = RedJasper;
    QString name;
    QString description;
    std::array<SheetList, 3> lists; // diseases, mental conditions, organs and body parts
};

// An organ, condition or disease: every stone that serves it, and the stone selected of them.
struct AilmentSheet {
    QString name;
    QString kind; // as kindName() says it: "Physical disease"
    SheetList stones;
    std::optional<StoneSheet> stone;
};

// A search of the Find window: what was typed, the ranking and the entries found for each term.
struct FindSheet {
    struct RankedStone {
        QString name;
        QString terms; // how many of the terms it serves: "2 terms"
        QString serves;
    };
    struct Term {
        QString heading;                             // the term as typed, quoted
        QString count;                               // "3 entries"
        std::vector<std::array<QString, 2>> entries; // the entry and its kind
    };
    QString query;
    QString note; // terms found by a slip, terms that found nothing; may be empty
    std::vector<RankedStone> ranking;
    std::vector<Term> terms;
};

struct Sheet {
    QString title; // the stone's or entry's name; for a search, "Find"
    std::variant<StoneSheet, AilmentSheet, FindSheet> content;
};

// The headings the window shows over the lists of a stone and over the stones of an ailment.
inline constexpr std::array<const char*, 3> kStoneListHeadings = {
    "Remedy for Physical Disease(s)", "Remedy for Mental Illness(es)",
    "Remedy for Organ(s) / Body Part(s)"};
QString stonesHeading(Table table);
// The headings of the Find window's two lists.
inline constexpr const char* kRankingHeading = "Stones that serve them, best first";
inline constexpr const char* kEntriesHeading = "Entries";

// The program's own disclaimer, the sentence every sheet ends with.
QString disclaimer();

// The sheet of the stone named exactly so; nothing for any other text.
std::optional<Sheet> stoneSheet(QStringView stone);
// The sheet of the organ, condition or disease named exactly so in table, with the stone
// selected among its stones (none when selectedStone is not one of them); nothing when table has
// no such entry.
std::optional<Sheet> ailmentSheet(Table table, QStringView entry, QStringView selectedStone);
// The sheet of a search, as the Find window shows it for query.
Sheet findSheet(QStringView query);

// The sheet of a stone or entry named exactly so, with the first of its stones selected. A text
// in two tables is taken from the first in the order of the searches, unless it carries its kind
// in brackets as entryLabel() writes it: "Stress (Mental illness)".
std::optional<Sheet> namedSheet(QStringView name);

// The Find window's words for what a search found.
QString termHeading(const TermMatch& term);
// "1 entry", "2 entries": a bare number in a row is read out as just that number.
QString entryCount(std::size_t count);
QString termCount(std::size_t count);
QString stoneCount(std::size_t count);
QString findNote(const FindResult& result);

} // namespace quarvel::catalogue
