/*
 * Resolves the names on result pages to catalogue entries in three tries: the exact spelling, then
 * letter case ignored, then a small table of other spellings. It then turns each row of a list
 * that resolves into a link carrying the entry and a hint.
 */
#include "ui/main/Links.h"

#include "shell/Text.h"
#include "ui/common/LinkList.h"

#include <array>
#include <utility>

namespace quarvel::ui {

namespace {

using catalogue::Entry;
using catalogue::Table;

// The names of a stone's lists that differ from their entry by more than letter case.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 4> kOtherSpellings = {{
    {u"Depressions", u"Depression"},
    {u"Hearts", u"Heart"},
    {u"Inflammations", u"Inflammation"},
    {u"Muscular Sprains & pains", u"Muscular Sprains"},
}};

// Turns a position found in the table into its entry; a name with no position gives none.
std::optional<Entry> entryAt(Table table, std::optional<std::size_t> position) {
    if (!position)
        return std::nullopt;
    return Entry{table, static_cast<int>(*position)};
}

// Walks the table's entries in order, so of two names that differ only by letter case the first
// one wins.
std::optional<Entry> entryIgnoringCase(Table table, const QString& name) {
    const auto entries = catalogue::tableInfo(table).entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (QStringView(entries[i]).compare(name, Qt::CaseInsensitive) == 0)
            return Entry{table, static_cast<int>(i)};
    return std::nullopt;
}

} // namespace

std::optional<Entry> entryMeant(Table table, const QString& name) {
    if (const auto exact = entryAt(table, catalogue::position(table, name)))
        return exact;
    if (const auto likeIt = entryIgnoringCase(table, name))
        return likeIt;
    // The table of other spellings is tried only after both other tries fail, and the name it
    // stands for must itself be found exactly, or nothing is returned.
    for (const auto& [spelled, meant] : kOtherSpellings)
        if (QStringView(spelled) == name)
            return entryAt(table, catalogue::position(table, meant));
    return std::nullopt;
}

QString followHint(Entry entry) {
    const QString name = catalogue::entryText(entry);
    if (entry.table == Table::Stones)
        return QStringLiteral("Double-click or press Enter to see what %1 helps").arg(name);
    return QStringLiteral("Double-click or press Enter to see the stones for %1").arg(name);
}

void linkRows(LinkList* list, Table table) {
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        // Names are trimmed of blanks before the lookup; a row that names nothing is left as it
        // is, with no link.
        if (const auto entry = entryMeant(table, shell::trimBlanks(item->text())))
            LinkList::setLink(item, QVariant::fromValue(*entry), followHint(*entry));
    }
}

} // namespace quarvel::ui
