#pragma once

#include "catalogue/Catalogue.h"

#include <array>
#include <optional>

namespace quarvel::ui {

// The controls of an ailment page that show the stones serving the entry picked; their heading is
// catalogue::stonesHeading(), as on the sheet.
struct AilmentControls {
    const char* stones;
    const char* picture;
    const char* description;
    const char* back;
};

// The wizard's four searches, in the order of their option buttons (optSearch). Each opens its
// own page; the three pages of an ailment are one class, named and headed from their rows here.
struct Search {
    const char* option; // the caption of its option button
    catalogue::Table table;
    const char* page;
    const char* pickHeading;
    const char* pick;                       // the drop-down list
    std::optional<AilmentControls> ailment; // none: the crystal search's page is its own
};

// clang-format off
inline constexpr std::array<Search, 4> kSearches = {{
    {"Search By Crystal", catalogue::Table::Stones, "picSearchByStone", "Select A Crystal",
     "cboStone", std::nullopt},
    {"Search By Physical Disease", catalogue::Table::Diseases, "picSearchByDisease",
     "Select A Disease", "cboDiseases",
     AilmentControls{"lstStone_Disease", "imgStone_Disease", "lblDisease", "cmdBack3"}},
    {"Search By Mental Illness", catalogue::Table::Illnesses, "picSearchByIllness",
     "Select A Mental Illness", "cboIllness",
     AilmentControls{"lstStone_Illness", "imgStone_Illness", "lblIllness", "cmdBack2"}},
    {"Search By Organ / Body Part", catalogue::Table::Organs, "picSearchByOrgan",
     "Select An Organ / Body Part", "cboOrgans",
     AilmentControls{"lstStone_Organ", "imgStone_Organ", "lblOrgans", "cmdBack1"}},
}};
// clang-format on

// The search whose page shows entries of table.
constexpr std::size_t searchOf(catalogue::Table table) {
    for (std::size_t i = 0; i < kSearches.size(); ++i)
        if (kSearches[i].table == table)
            return i;
    return 0;
}

} // namespace quarvel::ui
