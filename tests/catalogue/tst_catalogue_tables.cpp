// The catalogue's tables: every entry where the catalogue has always had it, spellings kept.

#include "catalogue/Catalogue.h"

#include <QtTest>

using namespace quarvel::catalogue;

namespace {

// Looks a table up by the name its TableInfo carries in kTables and returns that table's entries,
// so data rows can name tables as text; the names are compared with QString == QLatin1String, so
// case and spelling must match exactly.
QStringList tableByName(const QString& name) {
    for (const TableInfo& info : kTables)
        if (name == QLatin1String(info.name))
            return entries(info.table);
    // Reached only when no TableInfo has the name; qFatal aborts the whole run, so a misspelt
    // table name in a data row stops the suite rather than being compared against an empty list.
    qFatal("no table named %s", qPrintable(name));
}

// Collects each stone's profile description in the order of the Stones table, so the result holds
// one text per stone and can be checked like a table of its own.
QStringList descriptions() {
    QStringList out;
    for (const QString& stone : entries(Table::Stones))
        out << stoneProfile(stone)->description;
    return out;
}

} // namespace

// Data-driven QtTest class: each slot with a _data twin runs once per row added with
// QTest::newRow, and QFETCH reads that row's columns by the names given to addColumn.
class CatalogueTablesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every entry is plain ASCII text, without blanks at its ends or line breaks; no table has an
    // empty entry at its end.
    void countsAndPlainText() {
        // The counts come first, so a table that gained or lost an entry fails here with both
        // sizes shown, before the per-entry loops run; descriptions() must match the stone count,
        // one description per stone.
        QCOMPARE(entries(Table::Stones).size(), 33);
        QCOMPARE(descriptions().size(), 33);
        QCOMPARE(entries(Table::Organs).size(), 49);
        QCOMPARE(entries(Table::Illnesses).size(), 66);
        QCOMPARE(entries(Table::Diseases).size(), 91);
        // The five lists are gathered into one braced list of QStringList so the same checks run
        // over each of them; the descriptions count as a table here.
        for (const QStringList& table :
             {entries(Table::Stones), descriptions(), entries(Table::Organs),
              entries(Table::Illnesses), entries(Table::Diseases)}) {
            for (const QString& entry : table) {
                // An empty entry, such as one left by a trailing separator, fails here.
                QVERIFY(!entry.isEmpty());
                // trimmed() strips whitespace at both ends, so equality means the entry neither
                // starts nor ends with a blank, a tab or a line break.
                QCOMPARE(entry.trimmed(), entry);
                QVERIFY(!entry.contains(QLatin1Char('\n')) && !entry.contains(QLatin1Char('\r')));
                // Each UTF-16 unit must lie in 32 to 126, the printable ASCII range, which rules
                // out control characters, accented letters and non-ASCII punctuation; the failing
                // entry is printed as the message.
                for (const QChar c : entry)
                    QVERIFY2(c.unicode() >= 32 && c.unicode() < 127, qPrintable(entry));
            }
        }
    }

    // The whole of each table in order, so a slip anywhere shows, at its position; entries that
    // look alike stay apart.
    void wholeTables_data() {
        // The table column holds the name that tableByName looks up, not the Table enum, so these
        // rows also check the names stored in kTables.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("entries");
        // Thirty-three stones, four to a line, in table order; the position an entry takes in this
        // list is the position that positions() and the find tests use, e.g. Cat's Eye is at 23.
        QTest::newRow("stones")
            << QStringLiteral("StoneTable")
            << QStringList{
                   u"Red Jasper"_qs,   u"Green Aventurine"_qs, u"Sodalite"_qs,    u"Hematite"_qs,
                   u"Moonstone"_qs,    u"Tiger Eye"_qs,        u"Rose Quartz"_qs, u"Carnelian"_qs,
                   u"Jade"_qs,         u"Amethyst"_qs,         u"Bloodstone"_qs,  u"Emerald"_qs,
                   u"Ruby"_qs,         u"Sapphire"_qs,         u"Diamond"_qs,     u"Pearl"_qs,
                   u"Coral"_qs,        u"Turquoise"_qs,        u"Peridot"_qs,     u"Jasper"_qs,
                   u"Topaz"_qs,        u"Garnet"_qs,           u"Azurite"_qs,     u"Cat's Eye"_qs,
                   u"Goldstone"_qs,    u"Malachite"_qs,        u"Quartz"_qs,      u"Selenite"_qs,
                   u"Lapis Lazuli"_qs, u"Celestite"_qs,        u"Citrine"_qs,     u"Chrysocolla"_qs,
                   u"Aquamarine"_qs};
        // Forty-nine organs, so valid positions run from 0 to 48; Heart is at 14 and Reproductive
        // System at 7, positions the label rows in tst_find rely on.
        QTest::newRow("organs") << QStringLiteral("OrganTable")
                                << QStringList{u"Ovaries"_qs,
                                               u"Prostrate Glands"_qs,
                                               u"Kidneys"_qs,
                                               u"Bladder"_qs,
                                               u"Gall Bladder"_qs,
                                               u"Spleen"_qs,
                                               u"Pancreas"_qs,
                                               u"Reproductive System"_qs,
                                               u"Pineal Glands"_qs,
                                               u"Pubic Bones"_qs,
                                               u"Legs And Feet"_qs,
                                               u"Testicles"_qs,
                                               u"Coccyx"_qs,
                                               u"Stomach"_qs,
                                               u"Heart"_qs,
                                               u"Lungs"_qs,
                                               u"Breasts"_qs,
                                               u"Shoulders"_qs,
                                               u"Arms"_qs,
                                               u"Liver"_qs,
                                               u"Blood"_qs,
                                               u"Adrenal Glands"_qs,
                                               u"Thymus"_qs,
                                               u"Eyes"_qs,
                                               u"Temples"_qs,
                                               u"Scalp"_qs,
                                               u"Hair"_qs,
                                               u"Perineum"_qs,
                                               u"Brain"_qs,
                                               u"Lymph Nodes"_qs,
                                               u"Pituitary Glands"_qs,
                                               u"Head"_qs,
                                               u"Muscles"_qs,
                                               u"Thyroid"_qs,
                                               u"Spine"_qs,
                                               u"Bone & Tissue"_qs,
                                               u"Tongue"_qs,
                                               u"Sacrum"_qs,
                                               u"Digestive System"_qs,
                                               u"Throat"_qs,
                                               u"Neck"_qs,
                                               u"Root Chakra"_qs,
                                               u"Thyroid Gland"_qs,
                                               u"Temple"_qs,
                                               u"Solar Plexus"_qs,
                                               u"Hypothalamus"_qs,
                                               u"Ears"_qs,
                                               u"Jaw"_qs,
                                               u"Urinary System"_qs};
        // Sixty-six conditions; texts that differ by one word or one form, such as Reduces Anger
        // and Removes Anger, or Improve Self Expression and Improves Self Expression, are separate
        // entries and must both stay in place.
        QTest::newRow("illnesses") << QStringLiteral("IllnessTable")
                                   << QStringList{u"Increases Compassion"_qs,
                                                  u"Emotional Balance"_qs,
                                                  u"Improve Self Expression"_qs,
                                                  u"Improve Spiritual Growth"_qs,
                                                  u"Depression"_qs,
                                                  u"Self Protection"_qs,
                                                  u"Improves Intuition"_qs,
                                                  u"Anxiety"_qs,
                                                  u"Creativity"_qs,
                                                  u"Removes Anger"_qs,
                                                  u"Controls Emotions"_qs,
                                                  u"Increases Assertiveness"_qs,
                                                  u"Feeling of Compassion"_qs,
                                                  u"Improves Courage"_qs,
                                                  u"Reduces Anger"_qs,
                                                  u"Improve Psychic Abilities"_qs,
                                                  u"Reduces Impatience"_qs,
                                                  u"Spiritual Development"_qs,
                                                  u"Brings Vitality to Mind"_qs,
                                                  u"Intuition"_qs,
                                                  u"Lifts Depression"_qs,
                                                  u"Cures Insomnia"_qs,
                                                  u"Gives Patience"_qs,
                                                  u"Increases Stamina"_qs,
                                                  u"Improves Emotions"_qs,
                                                  u"Better Mental Health"_qs,
                                                  u"Calmness"_qs,
                                                  u"Mental Clarity"_qs,
                                                  u"Enhances Brain Functioning"_qs,
                                                  u"Improves Trust"_qs,
                                                  u"Increases Confidence"_qs,
                                                  u"Spirituality"_qs,
                                                  u"Anger"_qs,
                                                  u"Gives Emotional Stability"_qs,
                                                  u"Enliven Emotions"_qs,
                                                  u"Imporve Emotional Balance"_qs,
                                                  u"Calms Nerves"_qs,
                                                  u"Stabilizes Mood Swings"_qs,
                                                  u"Improves Self Expression"_qs,
                                                  u"Enhance Confidence"_qs,
                                                  u"Removes Guilt"_qs,
                                                  u"Energiser"_qs,
                                                  u"Improves Decision Making Skills"_qs,
                                                  u"Insomnia"_qs,
                                                  u"Remove Inhibitions"_qs,
                                                  u"Helps Meditation"_qs,
                                                  u"Removes Fear"_qs,
                                                  u"Stabilizes Emotions"_qs,
                                                  u"Helps To Remain Calm"_qs,
                                                  u"Controls Anger"_qs,
                                                  u"Increases Concentration"_qs,
                                                  u"Removes Depression"_qs,
                                                  u"Increases Intuition"_qs,
                                                  u"Promotes Self Harmony"_qs,
                                                  u"Removes Negative Energy"_qs,
                                                  u"Removes Anxiety"_qs,
                                                  u"Removes Insomnia"_qs,
                                                  u"Will Power"_qs,
                                                  u"Better Memory"_qs,
                                                  u"Reduces Anxiety"_qs,
                                                  u"Improves Confidence"_qs,
                                                  u"Stress"_qs,
                                                  u"Grief"_qs,
                                                  u"Brings Joy"_qs,
                                                  u"Improves Creativity"_qs,
                                                  u"Increases Self Confidence"_qs};
        // Ninety-one diseases; Stress (5), Reproductive System (32) and Depression (53) also stand
        // in another table, and Head Aches (43) and Headaches (63) are two entries, not one.
        QTest::newRow("diseases") << QStringLiteral("DiseaseTable")
                                  << QStringList{u"Bronchitis"_qs,
                                                 u"Diabetes"_qs,
                                                 u"Cancer"_qs,
                                                 u"Fever"_qs,
                                                 u"Eczema"_qs,
                                                 u"Stress"_qs,
                                                 u"Blood Pressure(low Or High)"_qs,
                                                 u"Impotence"_qs,
                                                 u"Burns"_qs,
                                                 u"Sinus"_qs,
                                                 u"Anemia"_qs,
                                                 u"Neck Tension"_qs,
                                                 u"Muscular Sprains"_qs,
                                                 u"PMS"_qs,
                                                 u"Menopause"_qs,
                                                 u"Fertility"_qs,
                                                 u"Reproductive Problems"_qs,
                                                 u"Ulcers"_qs,
                                                 u"Gall Bladder stones"_qs,
                                                 u"Hay Fever"_qs,
                                                 u"Hypochondria"_qs,
                                                 u"Bruises"_qs,
                                                 u"Angina"_qs,
                                                 u"Asthma"_qs,
                                                 u"Poor Eyesight"_qs,
                                                 u"Sciatica"_qs,
                                                 u"Migraine"_qs,
                                                 u"Blood Circulation"_qs,
                                                 u"Rheumatism"_qs,
                                                 u"Immune System"_qs,
                                                 u"Tension"_qs,
                                                 u"Menstrual Cramps"_qs,
                                                 u"Reproductive System"_qs,
                                                 u"Arthritis"_qs,
                                                 u"Kidney Stones"_qs,
                                                 u"Bladder Stones"_qs,
                                                 u"Urination Problems"_qs,
                                                 u"High Blood Pressure"_qs,
                                                 u"Addictions"_qs,
                                                 u"Tumors"_qs,
                                                 u"Ear Problems"_qs,
                                                 u"Fainting"_qs,
                                                 u"Paralysis"_qs,
                                                 u"Head Aches"_qs,
                                                 u"Blood Sugar Level"_qs,
                                                 u"Cramps"_qs,
                                                 u"Bleeding"_qs,
                                                 u"Reduces Stress"_qs,
                                                 u"Improves Memory"_qs,
                                                 u"Child Birth"_qs,
                                                 u"Eyesight Problems"_qs,
                                                 u"Respiratory System"_qs,
                                                 u"Antidote to Snake Bites"_qs,
                                                 u"Depression"_qs,
                                                 u"High Cholestrol"_qs,
                                                 u"Impotency"_qs,
                                                 u"High Fever"_qs,
                                                 u"Nose Bleeding"_qs,
                                                 u"Tuberculosis"_qs,
                                                 u"Removes Blockages"_qs,
                                                 u"Hyper Tension"_qs,
                                                 u"Insanity"_qs,
                                                 u"Wisdom"_qs,
                                                 u"Headaches"_qs,
                                                 u"Clarity in Speech"_qs,
                                                 u"Stammering Problems"_qs,
                                                 u"Epilepsy"_qs,
                                                 u"Digestive Problems"_qs,
                                                 u"Digestive Disorders"_qs,
                                                 u"Improve Sex Drive"_qs,
                                                 u"Growth"_qs,
                                                 u"Concentration"_qs,
                                                 u"Stamina"_qs,
                                                 u"Strength"_qs,
                                                 u"Metabolic Rate"_qs,
                                                 u"Pain"_qs,
                                                 u"Inflammation"_qs,
                                                 u"Lung Disorders"_qs,
                                                 u"Energy"_qs,
                                                 u"Energy Level"_qs,
                                                 u"Peacefulness"_qs,
                                                 u"Nervous Disorders"_qs,
                                                 u"Improves Strength"_qs,
                                                 u"Restful Sleep"_qs,
                                                 u"Physical Energy"_qs,
                                                 u"Liver Problems"_qs,
                                                 u"Indigestion"_qs,
                                                 u"Food Disorders"_qs,
                                                 u"Allergies"_qs,
                                                 u"Mind And Heart Control"_qs,
                                                 u"Reduces Mental Tension"_qs};
    }
    // QFETCH takes both columns from the current row; the actual table is fetched by its name, so
    // a wrong name or table in kTables also shows up here.
    void wholeTables() {
        QFETCH(QString, table);
        QFETCH(QStringList, entries);
        const QStringList actual = tableByName(table);
        // Pairs are compared only up to the shorter length, so each differing position is reported
        // with both texts, as "at 7: "X", not "Y"", before the sizes are compared; an entry
        // missing near the start shows as a run of mismatches from that index on.
        for (qsizetype i = 0; i < qMin(actual.size(), entries.size()); ++i)
            QVERIFY2(
                actual[i] == entries[i],
                qPrintable(
                    QStringLiteral("at %1: \"%2\", not \"%3\"").arg(i).arg(actual[i], entries[i])));
        // The size check follows the loop so that an extra or missing entry at the end, which the
        // pairwise loop never reaches, still fails.
        QCOMPARE(actual.size(), entries.size());
        // No table is de-duplicated, yet none holds a text twice.
        QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());
    }

    // Entries are found letter for letter, each in its own table.
    void positions_data() {
        // The table is kept as the enum's int value and cast back with Table(table) in
        // positions().
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position"); // -1: not an entry
        // Stress is at 5 in Diseases and at 61 in Illnesses: the same text has a different
        // position in each table, and each lookup sees only its own table.
        QTest::newRow("Stress, a disease") << int(Table::Diseases) << "Stress" << 5;
        QTest::newRow("Stress, a condition") << int(Table::Illnesses) << "Stress" << 61;
        // Head Aches and Headaches are separate entries, at 43 and 63, each found only by its own
        // spelling.
        QTest::newRow("Head Aches") << int(Table::Diseases) << "Head Aches" << 43;
        QTest::newRow("Headaches") << int(Table::Diseases) << "Headaches" << 63;
        // The apostrophe is part of the text, so the name must be given with it.
        QTest::newRow("Cat's Eye") << int(Table::Stones) << "Cat's Eye" << 23;
        // The last four rows expect no position: lookup is case-sensitive, does not trim blanks,
        // finds nothing for an empty name, and does not reach into another table even when the
        // text is an entry there.
        QTest::newRow("other case") << int(Table::Organs) << "heart" << -1;
        QTest::newRow("blank around") << int(Table::Organs) << "Heart " << -1;
        QTest::newRow("empty") << int(Table::Stones) << "" << -1;
        QTest::newRow("another table's entry") << int(Table::Organs) << "Stress" << -1;
    }
    // Runs once per positions_data row.
    void positions() {
        QFETCH(int, table);
        QFETCH(QString, name);
        QFETCH(int, position);
        // position returns a value that tests as a bool and can be dereferenced, empty when the
        // name is not in the table; it is mapped to -1 so one int column covers both outcomes.
        const auto found = quarvel::catalogue::position(Table(table), name);
        QCOMPARE(found ? int(*found) : -1, position);
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication rather than a QApplication, so the test runs
// without a display.
QTEST_GUILESS_MAIN(CatalogueTablesTest)
#include "tst_catalogue_tables.moc"
