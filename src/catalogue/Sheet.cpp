#include "catalogue/Sheet.h"

namespace quarvel::catalogue {

namespace {

// The order of the searches, in which a name that stands in two tables is looked for.
constexpr std::array<Table, 4> kSearchOrder = {Table::Stones, Table::Diseases, Table::Illnesses,
                                               Table::Organs};

std::optional<StoneSheet> stoneContent(QStringView name) {
    std::optional<Profile> profile = stoneProfile(name);
    if (!profile)
        return std::nullopt;
    StoneSheet sheet;
    sheet.stone = profile->stone;
    sheet.name = stoneName(profile->stone);
    sheet.description = std::move(profile->description);
    const std::array<QStringList*, 3> lists = {&profile->diseases, &profile->illnesses,
                                               &profile->organs};
    for (std::size_t i = 0; i < lists.size(); ++i)
        sheet.lists[i] = {QLatin1String(kStoneListHeadings[i]), std::move(*lists[i])};
    return sheet;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString nameOf(Entry entry) {
    return constantText(entryName(entry));
}

} // namespace

QString stonesHeading(Table table) {
    return table == Table::Organs ? QStringLiteral("Related Crystal(s)")
                                  : QStringLiteral("Crystal(s) that can be used as Remedy");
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
    if (table == Table::Stones)
        return std::nullopt;
    const std::optional<std::size_t> at = position(table, entry);
    if (!at)
        return std::nullopt;
    AilmentSheet sheet;
    sheet.name = nameOf({table, static_cast<int>(*at)});
    sheet.kind = kindName(table);
    sheet.stones = {stonesHeading(table), stonesServing(table, entry)};
    if (sheet.stones.items.contains(selectedStone))
        sheet.stone = stoneContent(selectedStone);
    QString title = sheet.name;
    return Sheet{std::move(title), std::move(sheet)};
}

QString termHeading(const TermMatch& term) {
    return quoted(term.text) + (term.bySlip ? QStringLiteral(", one slip away") : QString());
}

namespace {

QString counted(std::size_t count, QLatin1String one, QLatin1String many) {
    return count == 1 ? QStringLiteral("1 ") + one : QStringLiteral("%1 %2").arg(count).arg(many);
}

} // namespace

QString entryCount(std::size_t count) {
    return counted(count, QLatin1String("entry"), QLatin1String("entries"));
}

QString termCount(std::size_t count) {
    return counted(count, QLatin1String("term"), QLatin1String("terms"));
}

QString stoneCount(std::size_t count) {
    return counted(count, QLatin1String("stone"), QLatin1String("stones"));
}

QString findNote(const FindResult& result) {
    QStringList notes;
    for (const TermMatch& term : result.terms) {
        if (term.bySlip)
            notes << QStringLiteral("Nothing starts with %1; the entries shown for it are one "
                                    "typing slip away.")
                         .arg(quoted(term.text));
        else if (term.entries.empty())
            notes << QStringLiteral("Nothing matches %1.").arg(quoted(term.text));
    }
    return notes.join(QLatin1Char(' '));
}

Sheet findSheet(QStringView query) {
    const FindResult result = findInCatalogue(query);
    FindSheet sheet;
    sheet.query = query.toString();
    sheet.note = findNote(result);
    for (const RankedStone& stone : result.stones) {
        QStringList serves;
        for (const Entry entry : stone.entries)
            serves << entryLabel(entry);
        sheet.ranking.push_back({stoneName(stone.stone),
                                 termCount(static_cast<std::size_t>(stone.termsServed)),
                                 serves.join(QStringLiteral("; "))});
    }
    for (const TermMatch& term : result.terms) {
        FindSheet::Term terms{termHeading(term), entryCount(term.entries.size()), {}};
        for (const Entry entry : term.entries)
            terms.entries.push_back({nameOf(entry), kindName(entry.table)});
        sheet.terms.push_back(std::move(terms));
    }
    return Sheet{QStringLiteral("Find"), std::move(sheet)};
}

std::optional<Sheet> namedSheet(QStringView name) {
    const auto sheetOf = [](Table table, QStringView entry) {
        if (table == Table::Stones)
            return stoneSheet(entry);
        const QStringList stones = stonesServing(table, entry);
        return ailmentSheet(table, entry, stones.isEmpty() ? QStringView() : stones.first());
    };
    for (const Table table : kSearchOrder)
        if (position(table, name))
            return sheetOf(table, name);
    // "Stress (Mental illness)": the kind named picks the table.
    for (const Table table : kSearchOrder) {
        const QString suffix = QStringLiteral(" (") + kindName(table) + QLatin1Char(')');
        if (name.endsWith(suffix) && position(table, name.chopped(suffix.size())))
            return sheetOf(table, name.chopped(suffix.size()));
    }
    return std::nullopt;
}

} // namespace quarvel::catalogue
