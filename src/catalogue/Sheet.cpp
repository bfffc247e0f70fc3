/*
 * Builds the printable Sheet for a stone, an ailment or a search from catalogue lookups.
 * stoneContent turns a stone profile into a StoneSheet, both for a stone's own sheet and for the
 * stone selected on an ailment's sheet. A search sheet wraps foundTexts of a FindResult.
 * namedSheet resolves a name to an entry and hands it to the stone or ailment builder, and
 * requestedSheet chooses between that and a search.
 */
#include "catalogue/Sheet.h"

namespace quarvel::catalogue {

namespace {

// Returns nothing when no stone has this name. The lists are moved out of the local profile rather
// than copied.
std::optional<StoneSheet> stoneContent(QStringView name) {
    std::optional<Profile> profile = stoneProfile(name);
    if (!profile)
        return std::nullopt;
    StoneSheet sheet;
    sheet.stone = profile->stone;
    sheet.name = stoneName(profile->stone);
    sheet.description = std::move(profile->description);
    // Paired by index with kStoneListHeadings, so both must keep the same order.
    const std::array<QStringList*, 3> lists = {&profile->diseases, &profile->illnesses,
                                               &profile->organs};
    for (std::size_t i = 0; i < lists.size(); ++i)
        sheet.lists[i] = {QLatin1String(kStoneListHeadings[i]), std::move(*lists[i])};
    return sheet;
}

} // namespace

const StoneSheet* shownStone(const Sheet& sheet) {
    // An ailment sheet yields its selected stone, or null when none was selected.
    if (const auto* ailment = std::get_if<AilmentSheet>(&sheet.content))
        return ailment->stone ? &*ailment->stone : nullptr;
    // Null for a FindSheet, since get_if fails on the other alternative.
    return std::get_if<StoneSheet>(&sheet.content);
}

QString disclaimer() {
    return QStringLiteral("The information provided by Quarvel can be used as a guideline; it is "
                          "not meant to replace any conventional medical treatment.");
}

std::optional<Sheet> stoneSheet(QStringView stone) {
    std::optional<StoneSheet> content = stoneContent(stone);
    if (!content)
        return std::nullopt;
    QString title = content->name;
    return Sheet{std::move(title), std::move(*content)};
}

std::optional<Sheet> ailmentSheet(Table table, QStringView entry, QStringView selectedStone) {
    // Stones have their own sheet, so this table is refused here.
    if (table == Table::Stones)
        return std::nullopt;
    const std::optional<std::size_t> at = position(table, entry);
    if (!at)
        return std::nullopt;
    AilmentSheet sheet;
    sheet.name = entryText({table, static_cast<int>(*at)});
    sheet.kind = kindName(table);
    sheet.stones = {stonesHeading(table), stonesServing(table, entry)};
    // The stone is shown only when it is one of this entry's stones; otherwise sheet.stone stays
    // empty.
    if (sheet.stones.items.contains(selectedStone))
        sheet.stone = stoneContent(selectedStone);
    QString title = sheet.name;
    return Sheet{std::move(title), std::move(sheet)};
}

namespace {

Sheet sheetOfSearch(QStringView query, const FindResult& result) {
    return Sheet{QStringLiteral("Find"), FindSheet{query.toString(), foundTexts(result)}};
}

} // namespace

Sheet findSheet(QStringView query) {
    return sheetOfSearch(query, findInCatalogue(query));
}

std::optional<Sheet> requestedSheet(QStringView text, bool search) {
    if (!search)
        return namedSheet(text);
    const FindResult result = findInCatalogue(text);
    // A search whose entries match but whom no stone serves still gives no sheet.
    if (result.stones.empty())
        return std::nullopt;
    return sheetOfSearch(text, result);
}

std::optional<Sheet> namedSheet(QStringView name) {
    const std::optional<Entry> entry = entryNamed(name);
    if (!entry)
        return std::nullopt;
    const QString text = entryText(*entry);
    if (entry->table == Table::Stones)
        return stoneSheet(text);
    const QStringList stones = stonesServing(entry->table, text);
    // The first serving stone is selected when there is one.
    return ailmentSheet(entry->table, text, stones.isEmpty() ? QString() : stones.first());
}

} // namespace quarvel::catalogue
