#pragma once

// Finding anything in the catalogue from a few typed words, and the stones that serve several of
// the ailments found at once. Pure functions over the compiled-in catalogue, fast enough to run
// on every keystroke.
//
// The query is split at commas into terms; blank terms are skipped. A term and an entry are
// compared folded: accents dropped (compatibility decomposition, marks removed), case-folded,
// and everything but letters and digits removed, so "Head Aches" and "headaches" are the same
// text. A term matches an entry when it occurs in the entry starting where one of the entry's
// words starts (a word is a run of letters and digits): "insom" matches "Cures Insomnia",
// "headache" matches "Head Aches", "somnia" matches nothing. A term that folds to nothing ("--")
// is skipped like a blank one, and a term that folds to the same text as an earlier one is
// skipped too, so it cannot count twice for a stone.
//
// A term that matches no entry exactly matches the entries one typing slip away instead: one
// letter wrong, missing or extra, or two neighbours swapped, against the start of a word of the
// entry (an optimal-string-alignment distance of one from some prefix of the entry's text from
// that word on). Only terms of at least kMinSlipLength letters and digits get this second
// chance: with four, a slip leaves three letters to go by and finds mostly unrelated entries
// ("skin" would find "Sinus", "Spine" and "Stabilizes Mood Swings"); with three, ten on average.

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueData.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <string_view>
#include <vector>

namespace quarvel::catalogue {

inline constexpr int kMinSlipLength = 5;

struct TermMatch {
    QString text;        // as typed, without surrounding blanks
    bool bySlip = false; // matched nothing exactly; entries are one typing slip away
    // Grouped by table in Table order; within a table in the order of the search drop-down
    // lists (alphabetical ignoring case, then table order). Empty when nothing matched.
    std::vector<Entry> entries;
};

struct RankedStone {
    Stone stone = RedJasper;
    int termsServed = 0;
    // The matched diseases, conditions and organs the stone serves, each once: by term, and for
    // each term in the order of its entries.
    std::vector<Entry> entries;
};

struct FindResult {
    std::vector<TermMatch> terms; // in the order typed
    // Stones that serve at least one matched disease, condition or organ: most terms served
    // first, then most entries served, then in stone order. Matched stones do not count here.
    std::vector<RankedStone> stones;
};

// The first call folds the catalogue once (well under a millisecond); an empty query does only
// that, for a window that wants its first keystroke as quick as the others.
FindResult findInCatalogue(QStringView query);

// The entries a ranked stone serves, their labels (entryLabel) joined by "; ".
QString servedEntries(const RankedStone& stone);

// The ranked stones of a query, one line each: name, a tab, the number of terms served, a tab,
// and servedEntries(). No stone served, no lines.
QStringList findLines(QStringView query);

// What the Find window shows for a search, and what the sheet of the search prints: every text,
// in the order shown. Found entries are grouped by table, in Table order.
struct FoundEntry {
    Entry entry;
    QString name;
    QString kind; // kindName()
};
struct FoundTerm {
    QString heading; // termHeading()
    QString count;   // entryCount()
    std::vector<FoundEntry> entries;
};
struct FoundStone {
    Entry stone;
    QString name;
    QString terms;  // termCount(): "2 terms"
    QString serves; // servedEntries()
};
struct FoundTexts {
    QString note;    // findNote(); may be empty
    QString summary; // foundSummary(), for readers
    std::vector<FoundStone> ranking;
    std::vector<FoundTerm> terms;
};
FoundTexts foundTexts(const FindResult& result);

// The headings of the Find window's two lists.
inline constexpr const char* kRankingHeading = "Stones that serve them, best first";
inline constexpr const char* kEntriesHeading = "Entries";

// The term as typed, quoted, and whether it was found by a slip: "\"insomina\", one slip away".
QString termHeading(const TermMatch& term);
// "1 entry", "2 entries": a bare number in a row is read out as just that number.
QString entryCount(std::size_t count);
QString termCount(std::size_t count);
QString stoneCount(std::size_t count);
// The terms found by a slip and the terms that found nothing, in sentences; empty when none.
QString findNote(const FindResult& result);
// What typing found, in a few words: "4 entries and 3 stones found", "Nothing found"; empty for
// an empty query.
QString foundSummary(const FindResult& result);

// The folded form a term and an entry are compared in.
QString foldForFind(QStringView text);

} // namespace quarvel::catalogue
