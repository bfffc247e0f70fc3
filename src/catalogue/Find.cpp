/*
 * Finds catalogue entries for a comma-separated query and ranks the stones that serve them. On
 * first use every entry name is folded once into a cached catalogue, kept in drop-down order with
 * the offsets where its words start. Each query term is folded the same way and compared with
 * every entry at those word starts; only a term with no exact match falls back to the one-slip
 * comparison. Matched entries share one numbering through kFirstIndex, so rankStones can keep a
 * bitset of served entries per stone and count the terms each stone serves. The public functions
 * at the end turn a FindResult into the texts the window and the sheet show.
 */
#include "catalogue/Find.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bitset>
#include <numeric>
#include <string>
#include <unordered_set>

namespace quarvel::catalogue {

namespace {

// Every index indexOf produces must stay below this, because the bitsets in Served are this wide.
constexpr std::size_t kEntryCount = kStoneCount + kDiseaseCount + kIllnessCount + kOrganCount;

// Where each table starts when all entries are numbered in one row, tables in Table order.
constexpr std::array<std::size_t, kTables.size()> kFirstIndex = [] {
    // A running sum. first[0] is 0, and each later table starts after all entries of the tables
    // before it: with tables of 3 and 5 entries, the third table starts at 8.
    std::array<std::size_t, kTables.size()> first{};
    for (std::size_t t = 1; t < kTables.size(); ++t)
        first[t] = first[t - 1] + kTables[t - 1].entries.size();
    return first;
}();

// The table's start plus the position. Nothing checks the range, so position must lie within its
// table.
std::size_t indexOf(Entry entry) {
    return kFirstIndex[static_cast<std::size_t>(entry.table)] +
           static_cast<std::size_t>(entry.position);
}

const StoneRefs& servingStones(Entry entry) {
    // Static, so the reference returned for an entry without a lookup row outlives the call.
    static constexpr StoneRefs none;
    const std::span<const StonesServing> lookup = tableInfo(entry.table).lookup;
    const auto p = static_cast<std::size_t>(entry.position);
    // A position past the end of the table's lookup serves no stone.
    return p < lookup.size() ? lookup[p].stones : none;
}

// Calls emit(c, startsWord) for each letter or digit of text, folded. Accents are split off by
// the compatibility decomposition and dropped without ending the word they stand in.
template <typename Emit> void fold(QStringView text, Emit&& emit) {
    QString decomposed;
    // Only text with a non-ASCII unit is normalized, so plain ASCII skips the copy. Decomposition
    // leaves ASCII unchanged anyway.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x80; })) {
        decomposed = text.toString().normalized(QString::NormalizationForm_KD);
        // text now views decomposed, which lives to the end of the function and so covers the
        // loop.
        text = decomposed;
    }
    bool inWord = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A valid surrogate pair is joined into one code point and both units are consumed. A lone
        // surrogate is passed on as it is.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        // A mark is skipped without touching inWord, so the decomposed base letter and the letters
        // after it stay one word.
        if (QChar::isMark(c))
            continue;
        // Any other character, such as a space or hyphen, ends the word, and the next letter
        // starts a new one.
        if (!QChar::isLetterOrNumber(c)) {
            inWord = false;
            continue;
        }
        emit(QChar::toCaseFolded(c), !inWord);
        inWord = true;
    }
}

// One entry's folded name, its place in the shared numbering, and the offsets where each of its
// words begins.
struct FoldedEntry {
    Entry entry;
    std::size_t index = 0;
    std::u32string text;
    // Each offset is held in one byte, so these offsets are right only for folded names under 256
    // code points.
    std::vector<std::uint8_t> wordStarts; // offsets into text
};

struct FoldedCatalogue {
    std::vector<FoldedEntry> entries; // in result order: by table, then as the drop-downs sort
    // Terms longer than this cannot be a prefix of any entry, and findInCatalogue uses it to skip
    // them.
    std::size_t longest = 0;
};

FoldedCatalogue buildFoldedCatalogue() {
    FoldedCatalogue catalogue;
    catalogue.entries.reserve(kEntryCount);
    for (const TableInfo& info : kTables) {
        const Table table = info.table;
        std::vector<int> positions(info.entries.size());
        std::iota(positions.begin(), positions.end(), 0);
        // Within one table, names are ordered ignoring case. The stable sort keeps equal names in
        // table order.
        std::stable_sort(positions.begin(), positions.end(), [table](int a, int b) {
            const auto name = [table](int p) {
                const std::u16string_view text = entryName({table, p});
                return QStringView(text.data(), static_cast<qsizetype>(text.size()));
            };
            return name(a).compare(name(b), Qt::CaseInsensitive) < 0;
        });
        for (const int position : positions) {
            FoldedEntry folded;
            folded.entry = {table, position};
            folded.index = indexOf(folded.entry);
            const std::u16string_view name = entryName(folded.entry);
            fold(QStringView(name.data(), static_cast<qsizetype>(name.size())),
                 [&folded](char32_t c, bool startsWord) {
                     // The offset is recorded before the letter is appended, so it is that
                     // letter's index in text.
                     if (startsWord)
                         folded.wordStarts.push_back(static_cast<std::uint8_t>(folded.text.size()));
                     folded.text.push_back(c);
                 });
            catalogue.longest = std::max(catalogue.longest, folded.text.size());
            catalogue.entries.push_back(std::move(folded));
        }
    }
    return catalogue;
}

const FoldedCatalogue& foldedCatalogue() {
    // Built on the first call only. The language makes that initialization run once, even across
    // threads.
    static const FoldedCatalogue catalogue = buildFoldedCatalogue();
    return catalogue;
}

// True when term is a prefix of text from any word start. "Head Aches" folds to "headaches" with
// starts {0, 4}, so "headache" matches from 0 and "aches" from 4.
bool matchesExactly(std::u32string_view term, const FoldedEntry& entry) {
    const std::u32string_view text = entry.text;
    return std::any_of(entry.wordStarts.begin(), entry.wordStarts.end(),
                       [&](std::uint8_t start) { return text.substr(start).starts_with(term); });
}

// Whether term is at most one slip (wrong, missing or extra letter, or swapped neighbours) from
// some prefix of text. An edit can always be moved to the first difference, so only the four
// ways of mending that one are tried, each leaving the rest to match letter for letter.
bool withinOneSlipOfPrefix(std::u32string_view term, std::u32string_view text) {
    const std::size_t m = term.size();
    const std::size_t n = text.size();
    std::size_t i = 0;
    // i ends at the first difference, the only place an edit is tried.
    while (i < m && i < n && term[i] == text[i])
        ++i;
    // The whole term matched with no slip at all.
    if (i == m)
        return true;
    // The text ran out first, so only one extra trailing letter in the term can be mended.
    if (i == n)
        return m - i == 1;
    // The rest of the term must equal the text from inText for its full length. The text only has
    // to match a prefix, so anything after it is ignored.
    const auto restMatches = [&](std::size_t inTerm, std::size_t inText) {
        const std::size_t left = m - inTerm;
        return inText + left <= n && term.substr(inTerm) == text.substr(inText, left);
    };
    // "insomina" against "insomnia" differs first at i = 5. The swap test sees term[5] == text[6]
    // and term[6] == text[5], then compares "a" with "a" from 7 on, so it succeeds.
    return restMatches(i + 1, i + 1) // wrong letter
           || restMatches(i + 1, i)  // extra letter
           || restMatches(i, i + 1)  // missing letter
           || (i + 1 < m && i + 1 < n && term[i] == text[i + 1] && term[i + 1] == text[i] &&
               restMatches(i + 2, i + 2)); // swapped neighbours
}

bool withinOneSlip(std::u32string_view term, const FoldedEntry& entry) {
    const std::u32string_view text = entry.text;
    return std::any_of(entry.wordStarts.begin(), entry.wordStarts.end(), [&](std::uint8_t start) {
        return withinOneSlipOfPrefix(term, text.substr(start));
    });
}

// For each stone, the entries it serves among those matched, and how many terms it serves.
struct Served {
    // One bitset per stone, indexed by indexOf, of the matched entries the stone serves.
    std::array<std::bitset<kEntryCount>, kStoneCount> entries{};
    std::array<int, kStoneCount> terms{};
};

Served servedBy(const std::vector<TermMatch>& terms) {
    Served served;
    for (const TermMatch& term : terms) {
        // Collected per term, so a stone that serves several entries of one term counts that term
        // once.
        std::bitset<kStoneCount> servesTerm;
        for (const Entry entry : term.entries)
            for (const Stone stone : servingStones(entry)) {
                servesTerm.set(stone);
                served.entries[stone].set(indexOf(entry));
            }
        for (std::size_t stone = 0; stone < kStoneCount; ++stone)
            served.terms[stone] += servesTerm[stone] ? 1 : 0;
    }
    return served;
}

// The entries the stone serves, each once: by term, and for each term in its entries' order.
std::vector<Entry> entriesServed(const std::vector<TermMatch>& terms,
                                 const std::bitset<kEntryCount>& served) {
    std::vector<Entry> entries;
    entries.reserve(served.count());
    // An entry matched by two terms is listed once, under the first of them.
    std::bitset<kEntryCount> listed;
    for (const TermMatch& term : terms)
        for (const Entry entry : term.entries) {
            const std::size_t index = indexOf(entry);
            if (served[index] && !listed[index]) {
                listed.set(index);
                entries.push_back(entry);
            }
        }
    return entries;
}

std::vector<RankedStone> rankStones(const std::vector<TermMatch>& terms) {
    const Served served = servedBy(terms);
    std::array<std::size_t, kStoneCount> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Most terms first, then most entries. The stable sort leaves ties in stone order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (served.terms[a] != served.terms[b])
            return served.terms[a] > served.terms[b];
        return served.entries[a].count() > served.entries[b].count();
    });
    std::vector<RankedStone> stones;
    for (const std::size_t stone : order) {
        // Stones are sorted by descending term count, so once one serves no term, none after it
        // does.
        if (served.terms[stone] == 0)
            break;
        stones.push_back({static_cast<Stone>(stone), served.terms[stone],
                          entriesServed(terms, served.entries[stone])});
    }
    return stones;
}

} // namespace

QString foldForFind(QStringView text) {
    QString folded;
    // Word starts are ignored; only the folded letters and digits are kept.
    fold(text, [&folded](char32_t c, bool) { folded += QString::fromUcs4(&c, 1); });
    return folded;
}

FindResult findInCatalogue(QStringView query) {
    // Fetched before the loop, so even an empty query builds the cache.
    const FoldedCatalogue& catalogue = foldedCatalogue();
    FindResult result;
    std::unordered_set<std::u32string> seen;
    QVarLengthArray<char32_t, 64> folded;
    for (const QStringView piece : query.tokenize(u',')) {
        folded.clear();
        fold(piece, [&folded](char32_t c, bool) { folded.append(c); });
        // A view of folded's buffer, valid only until the next clear. seen stores its own
        // u32string copy.
        const std::u32string_view term(folded.data(), static_cast<std::size_t>(folded.size()));
        // Terms that fold to nothing, or to the same text as an earlier term, are skipped, so a
        // stone counts a term once.
        if (term.empty() || !seen.emplace(term).second)
            continue;

        TermMatch match;
        match.text = piece.trimmed().toString();
        // A term longer than every folded name cannot be a prefix of one, so the scan is skipped.
        if (term.size() <= catalogue.longest)
            for (const FoldedEntry& entry : catalogue.entries)
                if (matchesExactly(term, entry))
                    match.entries.push_back(entry.entry);
        // The slip search runs only when nothing matched exactly. The bound is longest + 1 because
        // one extra letter may be mended.
        if (match.entries.empty() && term.size() >= static_cast<std::size_t>(kMinSlipLength) &&
            term.size() <= catalogue.longest + 1) {
            for (const FoldedEntry& entry : catalogue.entries)
                if (withinOneSlip(term, entry))
                    match.entries.push_back(entry.entry);
            // A term that matches nothing either way keeps bySlip false and an empty entry list.
            match.bySlip = !match.entries.empty();
        }
        result.terms.push_back(std::move(match));
    }
    // Stones are ranked over all terms together, after every term is matched.
    result.stones = rankStones(result.terms);
    return result;
}

QString servedEntries(const RankedStone& stone) {
    QStringList labels;
    for (const Entry entry : stone.entries)
        labels << entryLabel(entry);
    return labels.join(QStringLiteral("; "));
}

QStringList findLines(QStringView query) {
    QStringList lines;
    for (const RankedStone& stone : findInCatalogue(query).stones)
        lines << stoneName(stone.stone) + u'\t' + QString::number(stone.termsServed) + u'\t' +
                     servedEntries(stone);
    return lines;
}

namespace {

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString counted(std::size_t count, QLatin1String one, QLatin1String many) {
    // Only a count of exactly one takes the singular: 0 gives "0 entries".
    return count == 1 ? QStringLiteral("1 ") + one : QStringLiteral("%1 %2").arg(count).arg(many);
}

} // namespace

QString termHeading(const TermMatch& term) {
    return quoted(term.text) + (term.bySlip ? QStringLiteral(", one slip away") : QString());
}

QString entryCount(std::size_t count) {
    return counted(count, QLatin1String("entry"), QLatin1String("entries"));
}

QString termCount(std::size_t count) {
    return counted(count, QLatin1String("term"), QLatin1String("terms"));
}

QString stoneCount(std::size_t count) {
    return counted(count, QLatin1String("stone"), QLatin1String("stones"));
}

// Exactly matched terms add no sentence. Slip terms and terms with no match add one each, in typed
// order.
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
    return notes.join(u' ');
}

// Returns an empty string when no term was kept.
QString foundSummary(const FindResult& result) {
    if (result.terms.empty())
        return {};
    // Summed per term, so an entry matched by two terms counts twice.
    std::size_t entries = 0;
    for (const TermMatch& term : result.terms)
        entries += term.entries.size();
    if (entries == 0 && result.stones.empty())
        return QStringLiteral("Nothing found");
    return entryCount(entries) + QStringLiteral(" and ") + stoneCount(result.stones.size()) +
           QStringLiteral(" found");
}

FoundTexts foundTexts(const FindResult& result) {
    // ranking and terms start empty and are filled below, stones in rank order and terms in typed
    // order.
    FoundTexts texts{findNote(result), foundSummary(result), {}, {}};
    for (const RankedStone& stone : result.stones) {
        // The stone's enum value is taken as its position in the Stones table.
        const Entry crystal{Table::Stones, static_cast<int>(stone.stone)};
        texts.ranking.push_back({crystal, entryText(crystal),
                                 termCount(static_cast<std::size_t>(stone.termsServed)),
                                 servedEntries(stone)});
    }
    for (const TermMatch& term : result.terms) {
        FoundTerm found{termHeading(term), entryCount(term.entries.size()), {}};
        for (const Entry entry : term.entries)
            found.entries.push_back({entry, entryText(entry), kindName(entry.table)});
        texts.terms.push_back(std::move(found));
    }
    return texts;
}

} // namespace quarvel::catalogue
