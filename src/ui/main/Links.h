#pragma once

#include "catalogue/Catalogue.h"

#include <QString>

#include <optional>

namespace quarvel::ui {

class LinkList;

// Where the names on a result page lead. A stone's lists name diseases, conditions and organs in
// the stone's own words, a few of them spelled otherwise than the entry they mean ("Kidney
// stones", "Hearts"); an ailment's list names stones exactly.

// The entry of table that a name on a result page means: the one spelled so; else the one spelled
// so but for letter case; else the one of the few names spelled otherwise that it stands for.
// Nothing when there is none.
std::optional<catalogue::Entry> entryMeant(catalogue::Table table, const QString& name);

// What a row that leads to the entry tells the user: "Double-click or press Enter to see the
// stones for Insomnia", or for a stone "... to see what Amethyst helps".
QString followHint(catalogue::Entry entry);

// Makes every row of the list that names an entry of table lead to it.
void linkRows(LinkList* list, catalogue::Table table);

} // namespace quarvel::ui
