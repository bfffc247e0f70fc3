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

// A search of the Find window: what was typed, and what the window shows for it.
struct FindSheet {
    QString query;
    FoundTexts found;
};

struct Sheet {
    QString title; // the stone's or entry's name; for a search, "Find"
    std::variant<StoneSheet, AilmentSheet, FindSheet> content;
};

// The stone a sheet shows in full: its own, or the one selected among an ailment's stones.
const StoneSheet* shownStone(const Sheet& sheet);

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

// The sheet that --pdf writes: of the search text (nothing when no stone serves it), or of the
// stone or entry it names, as namedSheet() takes it.
std::optional<Sheet> requestedSheet(QStringView text, bool search);

} // namespace quarvel::catalogue
