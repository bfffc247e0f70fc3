// The catalogue's tables: every entry where the catalogue has always had it, spellings kept.

#include "catalogue/Catalogue.h"

#include <QtTest>

using namespace quarvel::catalogue;

namespace {

QStringList tableByName(const QString& name) {
    for (const TableInfo& info : kTables)
        if (name == QLatin1String(info.name))
            return entries(info.table);
    qFatal("no table named %s", qPrintable(name));
}

QStringList descriptions() {
    QStringList out;
    for (const QString& stone : entries(Table::Stones))
        out << stoneProfile(stone)->description;
    return out;
}

} // namespace

class CatalogueTablesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every entry is plain ASCII text, without blanks at its ends or line breaks; no table has an
    // empty entry at its end.
    void countsAndPlainText() {
        QCOMPARE(entries(Table::Stones).size(), 33);
        QCOMPARE(descriptions().size(), 33);
        QCOMPARE(entries(Table::Organs).size(), 49);
        QCOMPARE(entries(Table::Illnesses).size(), 66);
        QCOMPARE(entries(Table::Diseases).size(), 91);
        for (const QStringList& table :
             {entries(Table::Stones), descriptions(), entries(Table::Organs),
              entries(Table::Illnesses), entries(Table::Diseases)}) {
            for (const QString& entry : table) {
                QVERIFY(!entry.isEmpty());
                QCOMPARE(entry.trimmed(), entry);
                QVERIFY(!entry.contains(QLatin1Char('\n')) && !entry.contains(QLatin1Char('\r')));
                for (const QChar c : entry)
                    QVERIFY2(c.unicode() >= 32 && c.unicode() < 127, qPrintable(entry));
            }
        }
    }

    void entryAtPosition_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("entry");
        const auto row = [](const char* table, int position, const char* entry) {
            QTest::addRow("%s %d", table, position)
                << QString::fromLatin1(table) << position << QString::fromLatin1(entry);
        };
        row("StoneTable", 0, "Red Jasper");
        row("StoneTable", 5, "Tiger Eye");
        row("StoneTable", 23, "Cat's Eye");
        row("StoneTable", 28, "Lapis Lazuli");
        row("StoneTable", 32, "Aquamarine");
        row("OrganTable", 0, "Ovaries");
        row("OrganTable", 1, "Prostrate Glands");
        row("OrganTable", 14, "Heart");
        row("OrganTable", 24, "Temples");
        row("OrganTable", 33, "Thyroid");
        row("OrganTable", 35, "Bone & Tissue");
        row("OrganTable", 42, "Thyroid Gland");
        row("OrganTable", 43, "Temple");
        row("OrganTable", 48, "Urinary System");
        row("IllnessTable", 0, "Increases Compassion");
        row("IllnessTable", 2, "Improve Self Expression");
        row("IllnessTable", 4, "Depression");
        row("IllnessTable", 35, "Imporve Emotional Balance");
        row("IllnessTable", 38, "Improves Self Expression");
        row("IllnessTable", 41, "Energiser");
        row("IllnessTable", 61, "Stress");
        row("IllnessTable", 65, "Increases Self Confidence");
        row("DiseaseTable", 0, "Bronchitis");
        row("DiseaseTable", 5, "Stress");
        row("DiseaseTable", 6, "Blood Pressure(low Or High)");
        row("DiseaseTable", 7, "Impotence");
        row("DiseaseTable", 18, "Gall Bladder stones");
        row("DiseaseTable", 32, "Reproductive System");
        row("DiseaseTable", 34, "Kidney Stones");
        row("DiseaseTable", 35, "Bladder Stones");
        row("DiseaseTable", 43, "Head Aches");
        row("DiseaseTable", 52, "Antidote to Snake Bites");
        row("DiseaseTable", 53, "Depression");
        row("DiseaseTable", 54, "High Cholestrol");
        row("DiseaseTable", 55, "Impotency");
        row("DiseaseTable", 63, "Headaches");
        row("DiseaseTable", 76, "Inflammation");
        row("DiseaseTable", 90, "Reduces Mental Tension");
    }
    void entryAtPosition() {
        QFETCH(QString, table);
        QFETCH(int, position);
        QFETCH(QString, entry);
        QCOMPARE(tableByName(table).at(position), entry);
    }

    // The whole of each table, so a slip anywhere shows; entries that look alike stay apart.
    void wholeTables_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("joined");
        QTest::newRow("stones")
            << QStringLiteral("StoneTable")
            << QStringLiteral(
                   "Red Jasper|Green Aventurine|Sodalite|Hematite|Moonstone|Tiger Eye|Rose Quartz|"
                   "Carnelian|Jade|Amethyst|Bloodstone|Emerald|Ruby|Sapphire|Diamond|Pearl|Coral|"
                   "Turquoise|Peridot|Jasper|Topaz|Garnet|Azurite|Cat's "
                   "Eye|Goldstone|Malachite|Quartz|"
                   "Selenite|Lapis Lazuli|Celestite|Citrine|Chrysocolla|Aquamarine");
        QTest::newRow("organs") << QStringLiteral("OrganTable")
                                << QStringLiteral("Ovaries|Prostrate Glands|Kidneys|Bladder|Gall "
                                                  "Bladder|Spleen|Pancreas|Reproductive "
                                                  "System|Pineal Glands|Pubic Bones|Legs And "
                                                  "Feet|Testicles|Coccyx|Stomach|Heart|Lungs|"
                                                  "Breasts|Shoulders|Arms|Liver|Blood|Adrenal "
                                                  "Glands|Thymus|Eyes|Temples|Scalp|Hair|"
                                                  "Perineum|Brain|Lymph Nodes|Pituitary "
                                                  "Glands|Head|Muscles|Thyroid|Spine|Bone & Tissue|"
                                                  "Tongue|Sacrum|Digestive System|Throat|Neck|Root "
                                                  "Chakra|Thyroid Gland|Temple|Solar "
                                                  "Plexus|Hypothalamus|Ears|Jaw|Urinary System");
        QTest::newRow("illnesses")
            << QStringLiteral("IllnessTable")
            << QStringLiteral(
                   "Increases Compassion|Emotional Balance|Improve Self Expression|Improve "
                   "Spiritual "
                   "Growth|Depression|Self Protection|Improves "
                   "Intuition|Anxiety|Creativity|Removes Anger|"
                   "Controls Emotions|Increases Assertiveness|Feeling of Compassion|Improves "
                   "Courage|"
                   "Reduces Anger|Improve Psychic Abilities|Reduces Impatience|Spiritual "
                   "Development|"
                   "Brings Vitality to Mind|Intuition|Lifts Depression|Cures Insomnia|Gives "
                   "Patience|"
                   "Increases Stamina|Improves Emotions|Better Mental Health|Calmness|Mental "
                   "Clarity|"
                   "Enhances Brain Functioning|Improves Trust|Increases "
                   "Confidence|Spirituality|Anger|"
                   "Gives Emotional Stability|Enliven Emotions|Imporve Emotional Balance|Calms "
                   "Nerves|"
                   "Stabilizes Mood Swings|Improves Self Expression|Enhance Confidence|Removes "
                   "Guilt|"
                   "Energiser|Improves Decision Making Skills|Insomnia|Remove Inhibitions|Helps "
                   "Meditation|Removes Fear|Stabilizes Emotions|Helps To Remain Calm|Controls "
                   "Anger|"
                   "Increases Concentration|Removes Depression|Increases Intuition|Promotes Self "
                   "Harmony|"
                   "Removes Negative Energy|Removes Anxiety|Removes Insomnia|Will Power|Better "
                   "Memory|"
                   "Reduces Anxiety|Improves Confidence|Stress|Grief|Brings Joy|Improves "
                   "Creativity|"
                   "Increases Self Confidence");
        QTest::newRow("diseases")
            << QStringLiteral("DiseaseTable")
            << QStringLiteral(
                   "Bronchitis|Diabetes|Cancer|Fever|Eczema|Stress|Blood Pressure(low Or "
                   "High)|Impotence|"
                   "Burns|Sinus|Anemia|Neck Tension|Muscular "
                   "Sprains|PMS|Menopause|Fertility|Reproductive "
                   "Problems|Ulcers|Gall Bladder stones|Hay "
                   "Fever|Hypochondria|Bruises|Angina|Asthma|Poor "
                   "Eyesight|Sciatica|Migraine|Blood Circulation|Rheumatism|Immune System|Tension|"
                   "Menstrual Cramps|Reproductive System|Arthritis|Kidney Stones|Bladder "
                   "Stones|Urination "
                   "Problems|High Blood Pressure|Addictions|Tumors|Ear "
                   "Problems|Fainting|Paralysis|Head "
                   "Aches|Blood Sugar Level|Cramps|Bleeding|Reduces Stress|Improves Memory|Child "
                   "Birth|"
                   "Eyesight Problems|Respiratory System|Antidote to Snake Bites|Depression|High "
                   "Cholestrol|Impotency|High Fever|Nose Bleeding|Tuberculosis|Removes "
                   "Blockages|Hyper "
                   "Tension|Insanity|Wisdom|Headaches|Clarity in Speech|Stammering "
                   "Problems|Epilepsy|"
                   "Digestive Problems|Digestive Disorders|Improve Sex Drive|Growth|Concentration|"
                   "Stamina|Strength|Metabolic Rate|Pain|Inflammation|Lung Disorders|Energy|Energy "
                   "Level|"
                   "Peacefulness|Nervous Disorders|Improves Strength|Restful Sleep|Physical "
                   "Energy|Liver "
                   "Problems|Indigestion|Food Disorders|Allergies|Mind And Heart Control|Reduces "
                   "Mental "
                   "Tension");
    }
    void wholeTables() {
        QFETCH(QString, table);
        QFETCH(QString, joined);
        const QStringList expected = joined.split(QLatin1Char('|'));
        QCOMPARE(tableByName(table), expected);
        // No table is de-duplicated, yet none holds a text twice.
        QCOMPARE(QSet<QString>(expected.begin(), expected.end()).size(), expected.size());
    }

    // Entries are found letter for letter, each in its own table.
    void positions_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position"); // -1: not an entry
        QTest::newRow("Stress, a disease") << int(Table::Diseases) << "Stress" << 5;
        QTest::newRow("Stress, a condition") << int(Table::Illnesses) << "Stress" << 61;
        QTest::newRow("Head Aches") << int(Table::Diseases) << "Head Aches" << 43;
        QTest::newRow("Headaches") << int(Table::Diseases) << "Headaches" << 63;
        QTest::newRow("Cat's Eye") << int(Table::Stones) << "Cat's Eye" << 23;
        QTest::newRow("other case") << int(Table::Organs) << "heart" << -1;
        QTest::newRow("blank around") << int(Table::Organs) << "Heart " << -1;
        QTest::newRow("empty") << int(Table::Stones) << "" << -1;
        QTest::newRow("another table's entry") << int(Table::Organs) << "Stress" << -1;
    }
    void positions() {
        QFETCH(int, table);
        QFETCH(QString, name);
        QFETCH(int, position);
        const auto found = quarvel::catalogue::position(Table(table), name);
        QCOMPARE(found ? int(*found) : -1, position);
    }
};

QTEST_GUILESS_MAIN(CatalogueTablesTest)
#include "tst_catalogue_tables.moc"
