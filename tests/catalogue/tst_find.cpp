// Finding entries by a few words and ranking the stones that serve them, over the real catalogue.

#include "catalogue/Find.h"

#include <QtTest>

#include <algorithm>

using namespace quarvel::catalogue;

namespace {

// Copies the UTF-16 code units of a catalogue name into a QString; the size is cast to qsizetype
// because the view's size is unsigned.
QString text(std::u16string_view view) {
    return QString::fromUtf16(view.data(), static_cast<qsizetype>(view.size()));
}

// "Kind: name", as the rows below write an entry.
QString describe(Entry entry) {
    // kindName gives the table's kind, so {Illnesses, 21} becomes "Mental illness: Cures
    // Insomnia"; the rows compare these strings so that a failure prints readable text rather than
    // positions.
    return kindName(entry.table) + QStringLiteral(": ") + text(entryName(entry));
}

// Keeps the entries' order, so comparing the result also checks the order findInCatalogue returns.
QStringList describe(const std::vector<Entry>& entries) {
    QStringList out;
    for (const Entry entry : entries)
        out << describe(entry);
    return out;
}

// "term [slip] -> entries", one line per term.
QStringList describe(const std::vector<TermMatch>& terms) {
    // A term that matched nothing gives "term -> " with nothing after the arrow; the slip marker
    // sits between the term's text and the arrow.
    QStringList out;
    for (const TermMatch& term : terms)
        out << term.text + (term.bySlip ? QStringLiteral(" [slip]") : QString()) +
                   QStringLiteral(" -> ") + describe(term.entries).join(QStringLiteral(", "));
    return out;
}

// Expected matches for insomnia, head aches and anger terms, in the order findInCatalogue returns
// them, by kind and then alphabetically within the kind; several data sets reuse them.
const QStringList insomnia = {QStringLiteral("Mental illness: Cures Insomnia"),
                              QStringLiteral("Mental illness: Insomnia"),
                              QStringLiteral("Mental illness: Removes Insomnia")};
const QStringList headaches = {QStringLiteral("Physical disease: Head Aches"),
                               QStringLiteral("Physical disease: Headaches")};
const QStringList anger = {QStringLiteral("Mental illness: Anger"),
                           QStringLiteral("Mental illness: Controls Anger"),
                           QStringLiteral("Mental illness: Reduces Anger"),
                           QStringLiteral("Mental illness: Removes Anger")};

// Lists every position of every table, in kTables order, from 0 to one less than the table's entry
// count, so the whole-catalogue checks below cover each entry once.
std::vector<Entry> everyEntry() {
    std::vector<Entry> all;
    for (const TableInfo& info : kTables)
        for (std::size_t i = 0; i < info.entries.size(); ++i)
            all.push_back({info.table, static_cast<int>(i)});
    return all;
}

} // namespace

// The two private static helpers are not slots, so QtTest does not run them as tests; they are
// called from the matching and slips slots.
class FindTest : public QObject {
    Q_OBJECT
private:
    // Columns shared by matching_data and slips_data; checkOneTerm reads them with QFETCH by these
    // names, so any _data function feeding checkOneTerm must call this first.
    static void oneTermColumns() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("bySlip");
    }
    // Expects the query to form exactly one term whose text is the query with only its ends
    // trimmed: "  HEADACHES " stays "HEADACHES" with its capitals, since folding is used only for
    // matching.
    static void checkOneTerm() {
        QFETCH(QString, query);
        QFETCH(QStringList, entries);
        QFETCH(bool, bySlip);
        const FindResult result = findInCatalogue(query);
        QCOMPARE(result.terms.size(), std::size_t{1});
        QCOMPARE(result.terms[0].text, query.trimmed());
        QCOMPARE(describe(result.terms[0].entries), entries);
        QCOMPARE(result.terms[0].bySlip, bySlip);
    }

private Q_SLOTS:
    // foldForFind reduces text to the form all matching uses: lower case, letters and digits only,
    // accents removed.
    void fold_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        // Blanks and capitals go, so "Head Aches" and "Headaches" fold alike, which is why one
        // query finds both.
        QTest::newRow("blanks and capitals") << u"Head Aches"_qs << u"headaches"_qs;
        QTest::newRow("brackets") << u"Blood Pressure(low Or High)"_qs
                                  << u"bloodpressureloworhigh"_qs;
        QTest::newRow("apostrophe and ampersand") << u"Cat's Eye & Bone"_qs << u"catseyebone"_qs;
        QTest::newRow("digits kept") << u"B-12, Vitamin"_qs << u"b12vitamin"_qs;
        // A precomposed accented letter and a letter followed by a combining mark fold to the same
        // plain letter.
        QTest::newRow("composed accents") << u"Crème Brûlée"_qs << u"cremebrulee"_qs;
        QTest::newRow("combining accents") << u"Cre\u0300me"_qs << u"creme"_qs;
        QTest::newRow("dotted capital I") << u"\u0130stanbul"_qs << u"istanbul"_qs;
        // Full-width forms, and mathematical letters beyond the BMP that take two UTF-16 units
        // each, fold to ASCII letters.
        QTest::newRow("full-width letters") << u"ＨＥＡＲＴ"_qs << u"heart"_qs;
        QTest::newRow("letters outside the BMP")
            << u"\U0001D407\U0001D41E\U0001D41A\U0001D41D"_qs << u"head"_qs;
        // Text of only blanks and punctuation folds to nothing; the terms rows rely on this to
        // drop such terms.
        QTest::newRow("only punctuation") << u" -- !? "_qs << QString();
        // Unpaired surrogate units, high or low, are dropped while the letters around them are
        // kept.
        QTest::newRow("lone surrogates")
            << u"a"_qs + QChar(char16_t(0xD800)) + u"b"_qs + QChar(char16_t(0xDC00)) << u"ab"_qs;
    }
    void fold() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldForFind(text), folded);
    }

    // Exact matching: from the start of a word, folded, grouped by kind, sorted as the drop-downs.
    void matching_data() {
        // Matching and slips rows share their columns and their checking code; only the rows
        // differ.
        oneTermColumns();
        // A term matches when its folded form starts at a word start of an entry: "insom" begins
        // the word "Insomnia" in all three insomnia entries.
        QTest::newRow("a word of a longer entry") << u"insom"_qs << insomnia << false;
        // "somnia" lies inside the word "Insomnia" rather than at its start, so it matches
        // nothing, and the row expects no slip either.
        QTest::newRow("inside a word matches nothing") << u"somnia"_qs << QStringList() << false;
        QTest::newRow("one word or two") << u"headache"_qs << headaches << false;
        // The term is folded before comparing, so "head aches" and "headache" are both prefixes of
        // the folded "headaches" that the two entries share.
        QTest::newRow("blanks inside the term") << u"head aches"_qs << headaches << false;
        QTest::newRow("capitals") << u"  HEADACHES "_qs << headaches << false;
        QTest::newRow("accents") << u"Ínsómniá"_qs << insomnia << false;
        QTest::newRow("letters outside the BMP")
            << u"\U0001D422\U0001D427\U0001D42C\U0001D428\U0001D426"_qs << insomnia << false;
        QTest::newRow("apostrophe")
            << u"cats eye"_qs << QStringList{u"Crystal: Cat's Eye"_qs} << false;
        // A bracket ends a word, so "low" after "Pressure(" is a word start, and the term's
        // brackets and hyphens fold away to "loworhigh".
        QTest::newRow("bracket starts a word")
            << u"(LOW-or-high)"_qs
            << QStringList{u"Physical disease: Blood Pressure(low Or High)"_qs} << false;
        // A word start in the middle of an entry counts too, as in High Blood Pressure; groups
        // follow the kind order Crystal, Physical disease, Organ / body part, and the Stress and
        // brain rows place Mental illness after Physical disease and before Organ / body part.
        QTest::newRow("all kinds, grouped")
            << u"blood"_qs
            << QStringList{u"Crystal: Bloodstone"_qs,
                           u"Physical disease: Blood Circulation"_qs,
                           u"Physical disease: Blood Pressure(low Or High)"_qs,
                           u"Physical disease: Blood Sugar Level"_qs,
                           u"Physical disease: High Blood Pressure"_qs,
                           u"Organ / body part: Blood"_qs}
            << false;
        // Within a kind the order is alphabetical by text with case ignored, not the table's own
        // order: Gall Bladder stones sits between Bladder Stones and Kidney Stones.
        QTest::newRow("alphabetical, not table order, case ignored")
            << u"stones"_qs
            << QStringList{u"Physical disease: Bladder Stones"_qs,
                           u"Physical disease: Gall Bladder stones"_qs,
                           u"Physical disease: Kidney Stones"_qs}
            << false;
        // Stress in the two tables gives two entries in two groups; within Physical disease,
        // Reduces Stress sorts before Stress.
        QTest::newRow("same name in two tables")
            << u"stress"_qs
            << QStringList{u"Physical disease: Reduces Stress"_qs, u"Physical disease: Stress"_qs,
                           u"Mental illness: Stress"_qs}
            << false;
        QTest::newRow("misspelt entries keep their spelling")
            << u"imporve"_qs << QStringList{u"Mental illness: Imporve Emotional Balance"_qs}
            << false;
        // The single letter "z" begins no word of any entry, so the list stays empty.
        QTest::newRow("one letter") << u"z"_qs << QStringList() << false;
        // Folded to 35 letters, the term is longer than any entry and far past one slip, so
        // nothing matches.
        QTest::newRow("longer than any entry")
            << u"improves decision making skills and more"_qs << QStringList() << false;
    }
    void matching() { checkOneTerm(); }

    // One slip, only when nothing matches exactly, only for terms of five letters or more.
    void slips_data() {
        // A slip is one edit: two neighbouring letters swapped, or one letter left out, added or
        // replaced.
        oneTermColumns();
        QTest::newRow("neighbours swapped") << u"insomina"_qs << insomnia << true;
        QTest::newRow("letter missing") << u"insomia"_qs << insomnia << true;
        // The edit may fall on a word's first letter; the term still lines up with the start of
        // "insomnia".
        QTest::newRow("first letter missing") << u"nsomnia"_qs << insomnia << true;
        QTest::newRow("letter extra") << u"inssomnia"_qs << insomnia << true;
        QTest::newRow("extra letter at the end") << u"insomniaa"_qs << insomnia << true;
        QTest::newRow("letter wrong") << u"insemnia"_qs << insomnia << true;
        // The slip is counted on the folded text, so "hed aches" becomes "hedaches", one letter
        // short of "headaches".
        QTest::newRow("over two words") << u"hed aches"_qs << headaches << true;
        // Five folded letters is the shortest term these rows give slips to; "angor" is one letter
        // off "anger", which starts a word in all four anger entries.
        QTest::newRow("five letters") << u"angor"_qs << anger << true;
        QTest::newRow("a stone") << u"amethist"_qs << QStringList{u"Crystal: Amethyst"_qs} << true;
        // Folding happens first: "sàphire" becomes "saphire", one letter short of "sapphire".
        QTest::newRow("accents before the slip")
            << u"sàphire"_qs << QStringList{u"Crystal: Sapphire"_qs} << true;
        // Four folded letters get no slips, so bySlip stays false along with the empty list.
        QTest::newRow("four letters get none") << u"angr"_qs << QStringList() << false;
        QTest::newRow("four letters, however close") << u"hart"_qs << QStringList() << false;
        // "isnomina" needs two swaps to become "insomnia", one more than a slip allows.
        QTest::newRow("two slips") << u"isnomina"_qs << QStringList() << false;
        // Against the start of "insomnia" the term needs two edits; one edit would reach only
        // "somnia", which lies inside the word, and slips are measured from word starts as well.
        QTest::newRow("from a word start only") << u"ssomnia"_qs << QStringList() << false;
        // "brin" is one letter from "brain", but the exact match keeps the slips out.
        QTest::newRow("an exact match shuts slips out")
            << u"brain"_qs
            << QStringList{u"Mental illness: Enhances Brain Functioning"_qs,
                           u"Organ / body part: Brain"_qs}
            << false;
        // The folded term has 29 letters, one more than the 28 of the longest entry, and that
        // extra letter is the one slip; the long term in matching_data is too far off for one.
        QTest::newRow("one letter past the longest entry")
            << u"improvesdecisionmakingskillss"_qs
            << QStringList{u"Mental illness: Improves Decision Making Skills"_qs} << true;
    }
    void slips() { checkOneTerm(); }

    // Terms are split on commas and described one line each, in the order first typed.
    void terms_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("terms");
        const QString insomniaText = insomnia.join(QStringLiteral(", "));
        const QString headachesText = headaches.join(QStringLiteral(", "));
        QTest::newRow("two terms in the order typed")
            << u"insomnia, headaches"_qs
            << QStringList{u"insomnia -> "_qs + insomniaText, u"headaches -> "_qs + headachesText};
        QTest::newRow("slip said per term")
            << u"headaches,insomina"_qs
            << QStringList{u"headaches -> "_qs + headachesText,
                           u"insomina [slip] -> "_qs + insomniaText};
        // A term with no matches keeps its place in the list, with nothing after its arrow.
        QTest::newRow("a term without matches stays")
            << u"xylophone, insomnia"_qs
            << QStringList{u"xylophone -> "_qs, u"insomnia -> "_qs + insomniaText};
        // Blank terms, including one holding only a tab and the one after the trailing comma, are
        // dropped.
        QTest::newRow("blank terms and trailing comma")
            << u" , insomnia,, \t,"_qs << QStringList{u"insomnia -> "_qs + insomniaText};
        QTest::newRow("terms of punctuation only") << u"--, ?! ,'"_qs << QStringList();
        QTest::newRow("empty") << QString() << QStringList();
        // Terms whose folded forms are equal collapse into the first, keeping its typed text; "in
        // somnia" folds to the same "insomnia".
        QTest::newRow("the same term folded twice")
            << u"Insomnia, INSÓMNIA, in somnia"_qs
            << QStringList{u"Insomnia -> "_qs + insomniaText};
        // Different folded forms stay separate terms even when they match the same entries.
        QTest::newRow("a shorter term is another term")
            << u"insom, insomnia"_qs
            << QStringList{u"insom -> "_qs + insomniaText, u"insomnia -> "_qs + insomniaText};
        // Only commas split terms; the full stop folds away, leaving "headaches".
        QTest::newRow("a full stop does not split")
            << u"head. aches"_qs << QStringList{u"head. aches -> "_qs + headachesText};
    }
    void terms() {
        QFETCH(QString, query);
        QFETCH(QStringList, terms);
        QCOMPARE(describe(findInCatalogue(query).terms), terms);
    }

    // The ranking, in the lines the terminal prints: name, terms served, entries served.
    void ranking_data() {
        // findLines gives each ranked stone as its name, a tab, the number of terms it serves, a
        // tab, and the entries it serves joined by "; ".
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("lines");
        // Each stone serves one term through one entry, so ties fall back to the stone's position
        // in the Stones table: Amethyst (9), Emerald (11), Turquoise (17), Topaz (20), Lapis
        // Lazuli (28), Celestite (29).
        QTest::newRow("no stone serves both: stone order")
            << u"insomnia, headaches"_qs
            << QStringList{
                   u"Amethyst\t1\tHead Aches"_qs,           u"Emerald\t1\tCures Insomnia"_qs,
                   u"Turquoise\t1\tHeadaches"_qs,           u"Topaz\t1\tInsomnia"_qs,
                   u"Lapis Lazuli\t1\tRemoves Insomnia"_qs, u"Celestite\t1\tInsomnia"_qs};
        // Stones serving more terms come first: Celestite serves both insomnia and mental clarity,
        // then the single-term stones follow in stone order.
        QTest::newRow("a stone serving both terms first")
            << u"insomnia, mental clarity"_qs
            << QStringList{u"Celestite\t2\tInsomnia; Mental Clarity"_qs,
                           u"Emerald\t1\tCures Insomnia"_qs,
                           u"Sapphire\t1\tMental Clarity"_qs,
                           u"Topaz\t1\tInsomnia"_qs,
                           u"Lapis Lazuli\t1\tRemoves Insomnia"_qs,
                           u"Citrine\t1\tMental Clarity"_qs};
        // With terms served equal, more entries come first; Jade and Topaz serve two each and keep
        // stone order between themselves.
        QTest::newRow("more entries first, then stone order")
            << u"stones"_qs
            << QStringList{u"Jade\t1\tBladder Stones; Kidney Stones"_qs,
                           u"Topaz\t1\tBladder Stones; Kidney Stones"_qs,
                           u"Tiger Eye\t1\tGall Bladder stones"_qs,
                           u"Malachite\t1\tKidney Stones"_qs, u"Citrine\t1\tKidney Stones"_qs};
        // Terms served outrank entries served: Jade, with two terms through two entries, comes
        // before Coral, with one term through three entries.
        QTest::newRow("terms before entries")
            << u"emotion, thymus"_qs
            << QStringList{
                   u"Jade\t2\tEmotional Balance; Thymus"_qs,
                   u"Coral\t1\tEnliven Emotions; Gives Emotional Stability; Imporve Emotional Balance"_qs,
                   u"Red Jasper\t1\tEmotional Balance"_qs,
                   u"Green Aventurine\t1\tEmotional Balance"_qs,
                   u"Moonstone\t1\tEmotional Balance"_qs,
                   u"Rose Quartz\t1\tEmotional Balance"_qs,
                   u"Carnelian\t1\tControls Emotions"_qs,
                   u"Ruby\t1\tImproves Emotions"_qs,
                   u"Turquoise\t1\tThymus"_qs,
                   u"Goldstone\t1\tStabilizes Emotions"_qs,
                   u"Citrine\t1\tEmotional Balance"_qs,
                   u"Chrysocolla\t1\tThymus"_qs,
                   u"Aquamarine\t1\tThymus"_qs};
        // An entry whose text also stands in another table is labelled with its kind in brackets,
        // while Reduces Stress, found in one table only, needs none.
        QTest::newRow("names in two tables told apart")
            << u"stress"_qs
            << QStringList{u"Green Aventurine\t1\tStress (Physical disease)"_qs,
                           u"Bloodstone\t1\tReduces Stress"_qs,
                           u"Topaz\t1\tStress (Physical disease)"_qs,
                           u"Goldstone\t1\tStress (Physical disease)"_qs,
                           u"Chrysocolla\t1\tStress (Mental illness)"_qs};
        QTest::newRow("an organ and a disease of one name")
            << u"reproductive"_qs
            << QStringList{
                   u"Moonstone\t1\tReproductive Problems; Reproductive System (Organ / body part)"_qs,
                   u"Sodalite\t1\tReproductive System (Organ / body part)"_qs,
                   u"Carnelian\t1\tReproductive System (Physical disease)"_qs,
                   u"Emerald\t1\tReproductive System (Organ / body part)"_qs};
        // Crystal entries do not make a stone rank: "jade" matches the crystal Jade, but only the
        // Thymus term puts stones on lines, and Jade ranks through Thymus alone.
        QTest::newRow("matched stones do not rank")
            << u"jade, thymus"_qs
            << QStringList{u"Jade\t1\tThymus"_qs, u"Turquoise\t1\tThymus"_qs,
                           u"Chrysocolla\t1\tThymus"_qs, u"Aquamarine\t1\tThymus"_qs};
        QTest::newRow("only a stone: no lines") << u"jade"_qs << QStringList();
        // Both terms match the same entries, so each stone counts two terms served, yet each entry
        // is listed once.
        QTest::newRow("an entry of two terms counted once")
            << u"insom, insomnia"_qs
            << QStringList{u"Emerald\t2\tCures Insomnia"_qs, u"Topaz\t2\tInsomnia"_qs,
                           u"Lapis Lazuli\t2\tRemoves Insomnia"_qs, u"Celestite\t2\tInsomnia"_qs};
        // A term found through a slip ranks stones like an exact one; "hedaches" reaches both
        // headache entries.
        QTest::newRow("terms matched by a slip serve too")
            << u"hedaches, sleep"_qs
            << QStringList{u"Amethyst\t1\tHead Aches"_qs, u"Turquoise\t1\tHeadaches"_qs,
                           u"Citrine\t1\tRestful Sleep"_qs};
        QTest::newRow("nothing matched: no lines") << u"xylophone"_qs << QStringList();
        QTest::newRow("empty: no lines") << QString() << QStringList();
    }
    void ranking() {
        QFETCH(QString, query);
        QFETCH(QStringList, lines);
        QCOMPARE(findLines(query), lines);
    }

    // What the window lists, for the query whose ranking turns on terms before entries.
    void rankedStones() {
        // Same query as the terms-before-entries ranking row; its 13 stones correspond to the 13
        // lines there.
        const FindResult result = findInCatalogue(u"emotion, thymus");
        QCOMPARE(result.stones.size(), std::size_t{13});
        const RankedStone& jade = result.stones[0];
        // Jade and Coral are Stone values used unqualified; the first two places check the
        // terms-before-entries order directly on the RankedStone fields.
        QCOMPARE(jade.stone, Jade);
        QCOMPARE(jade.termsServed, 2);
        QCOMPARE(describe(jade.entries), (QStringList{u"Mental illness: Emotional Balance"_qs,
                                                      u"Organ / body part: Thymus"_qs}));
        QCOMPARE(result.stones[1].stone, Coral);
        QCOMPARE(result.stones[1].termsServed, 1);
        QCOMPARE(result.stones[1].entries.size(), std::size_t{3});
    }

    // entryLabel gives the entry's text, with its kind in brackets only when the same text is an
    // entry in another table too; a position outside the table gives an empty string.
    void labels_data() {
        QTest::addColumn<Table>("table");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        // The lambda keeps each row to one call, taking the row name as a C string as
        // QTest::newRow does.
        const auto row = [](const char* name, Table table, int position, const QString& label) {
            QTest::newRow(name) << table << position << label;
        };
        row("stone", Table::Stones, 23, u"Cat's Eye"_qs);
        row("disease", Table::Diseases, 43, u"Head Aches"_qs);
        row("disease Stress", Table::Diseases, 5, u"Stress (Physical disease)"_qs);
        row("condition Stress", Table::Illnesses, 61, u"Stress (Mental illness)"_qs);
        row("disease Depression", Table::Diseases, 53, u"Depression (Physical disease)"_qs);
        row("condition Depression", Table::Illnesses, 4, u"Depression (Mental illness)"_qs);
        row("organ Reproductive System", Table::Organs, 7,
            u"Reproductive System (Organ / body part)"_qs);
        row("disease Reproductive System", Table::Diseases, 32,
            u"Reproductive System (Physical disease)"_qs);
        // Organs has 49 entries, so 49 is one past the last position, and -1 lies before the
        // first.
        row("past the table", Table::Organs, 49, QString());
        row("before the table", Table::Stones, -1, QString());
    }
    void labels() {
        QFETCH(Table, table);
        QFETCH(int, position);
        QFETCH(QString, label);
        QCOMPARE(entryLabel({table, position}), label);
    }

    // A label names its entry again, the kind in brackets telling apart the texts that stand in
    // two tables: what --find prints, --pdf takes back.
    void everyLabelNamesItsEntry() {
        // The kind names must all differ, or a bracketed label could stand for entries in two
        // tables.
        QStringList kinds;
        for (const TableInfo& info : kTables)
            kinds << kindName(info.table);
        QCOMPARE(QSet<QString>(kinds.begin(), kinds.end()).size(), kinds.size());
        // Each entry's label, passed to entryNamed, must give back the same table and position.
        for (const Entry entry : everyEntry()) {
            const QString label = entryLabel(entry);
            QVERIFY2(entryNamed(label) == entry, qPrintable(label));
        }
        // Spot checks: a text in two tables carries its kind, while Heart, an entry of the organ
        // table only, stands bare.
        QCOMPARE(entryLabel({Table::Illnesses, 61}), u"Stress (Mental illness)"_qs);
        QCOMPARE(entryLabel({Table::Organs, 14}), u"Heart"_qs);
    }

    // Each entry's own name finds it, and every stone that serves it ranks with it listed.
    void everyEntryFindsItself() {
        // An entry's full name is always an exact match, so the term must not be marked as a slip;
        // the name must also form a single term, so no entry text may contain a comma.
        for (const Entry entry : everyEntry()) {
            const QString name = text(entryName(entry));
            const FindResult result = findInCatalogue(name);
            QCOMPARE(result.terms.size(), std::size_t{1});
            QVERIFY2(!result.terms[0].bySlip, qPrintable(name));
            const auto& found = result.terms[0].entries;
            QVERIFY2(std::find(found.begin(), found.end(), entry) != found.end(), qPrintable(name));
            // lookup holds, for each position in the table, the stones serving that entry; a table
            // whose lookup is empty is skipped.
            const std::span<const StonesServing> lookup = tableInfo(entry.table).lookup;
            if (!lookup.empty()) {
                // Each serving stone must appear in the ranking with one term served and this
                // entry in its list.
                for (const Stone stone : lookup[static_cast<std::size_t>(entry.position)].stones) {
                    const auto ranked =
                        std::find_if(result.stones.begin(), result.stones.end(),
                                     [stone](const RankedStone& r) { return r.stone == stone; });
                    QVERIFY2(ranked != result.stones.end(), qPrintable(name));
                    QCOMPARE(ranked->termsServed, 1);
                    QVERIFY(std::find(ranked->entries.begin(), ranked->entries.end(), entry) !=
                            ranked->entries.end());
                }
            }
        }
    }

    // Swapping the first two letters of a name of five letters or more still finds it.
    void everyNameFoundThroughASlip() {
        // Swapping the first two characters makes one transposition, a single slip, for every name
        // long enough.
        for (const Entry entry : everyEntry()) {
            QString name = text(entryName(entry));
            // Names folding to fewer than kMinSlipLength letters get no slips, and a name whose
            // first two characters are equal would be unchanged by the swap; both are skipped.
            if (foldForFind(name).size() < kMinSlipLength || name[0] == name[1])
                continue;
            std::swap(name[0], name[1]);
            const FindResult result = findInCatalogue(name);
            // The swapped name must match only by slip, so no exact match may exist for it in any
            // table.
            QVERIFY2(result.terms[0].bySlip, qPrintable(name));
            const auto& found = result.terms[0].entries;
            QVERIFY2(std::find(found.begin(), found.end(), entry) != found.end(), qPrintable(name));
        }
    }

    // Pasted text of any size: a term of a million letters and twenty thousand terms come back
    // whole, and match nothing odd.
    void largeInput() {
        // 2^20 letters "a" and one accented letter, 1048577 characters with no comma, form one
        // term that matches nothing.
        const QString oneLongTerm = QString(1 << 20, QLatin1Char('a')) + u"é"_qs;
        const FindResult longResult = findInCatalogue(oneLongTerm);
        QCOMPARE(longResult.terms.size(), std::size_t{1});
        QVERIFY(longResult.terms[0].entries.empty());

        QString manyTerms;
        // Each pass adds a term "z" followed by i in base 36, then "insomnia"; the z terms are all
        // distinct, and the trailing comma leaves a blank term that is dropped.
        for (int i = 0; i < 20000; ++i) // no word starts with a z
            manyTerms += QStringLiteral("z%1, insomnia,").arg(i, 0, 36);
        const FindResult many = findInCatalogue(manyTerms);
        // 20000 distinct z terms plus a single insomnia term, since its 19999 repeats fold to the
        // same form and collapse into the first.
        QCOMPARE(many.terms.size(), std::size_t{20001});
        // The first "insomnia" follows "z0", so it is term 1.
        QCOMPARE(many.terms[1].text, u"insomnia"_qs);
        // The four stones that serve insomnia entries in the ranking rows; each serves one term,
        // however many times the term was typed.
        QCOMPARE(many.stones.size(), std::size_t{4});
        QCOMPARE(many.stones[0].termsServed, 1);
    }
};

// QTEST_APPLESS_MAIN runs the class with no application object at all.
QTEST_APPLESS_MAIN(FindTest)
#include "tst_find.moc"
