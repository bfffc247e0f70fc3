#pragma once

#include "catalogue/Catalogue.h"

#include <array>

namespace quarvel::ui {

// The wizard's four searches, in the order of their option buttons (optSearch). Each opens its
// own page; the three pages of an ailment are one class, built from their rows here.
struct Search {
    const char* option; // the caption of its option button
    catalogue::Table table;
    const char* page;
    const char* pickHeading;
    const char* pick; // the drop-down list
    // Ailment pages only: the stones for the entry picked, and where they are shown.
    const char* stonesHeading;
    const char* stones;
    const char* picture;
    const char* description;
    const char* back;
    QStringList (*lookup)(QStringView name);
};

// clang-format off
inline constexpr std::array<Search, 4> kSearches = {{
    {"Search By Crystal", catalogue::Table::Stones, "picSearchByStone", "Select A Crystal",
     "cboStone", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Search By Physical Disease", catalogue::Table::Diseases, "picSearchByDisease",
     "Select A Disease", "cboDiseases", "Crystal(s) that can be used as Remedy",
     "lstStone_Disease", "imgStone_Disease", "lblDisease", "cmdBack3",
     &catalogue::ListStonesForDisease},
    {"Search By Mental Illness", catalogue::Table::Illnesses, "picSearchByIllness",
     "Select A Mental Illness", "cboIllness", "Crystal(s) that can be used as Remedy",
     "lstStone_Illness", "imgStone_Illness", "lblIllness", "cmdBack2",
     &catalogue::ListStonesForIllness},
    {"Search By Organ / Body Part", catalogue::Table::Organs, "picSearchByOrgan",
     "Select An Organ / Body Part", "cboOrgans", "Related Crystal(s)",
     "lstStone_Organ", "imgStone_Organ", "lblOrgans", "cmdBack1",
     &catalogue::ListStonesForOrgan},
}};
// clang-format on

inline constexpr std::size_t kStoneSearch = 0;

} // namespace quarvel::ui
