// The two directions of the catalogue: what each stone helps, and which stones help each ailment.

#include "catalogue/Catalogue.h"
#include "catalogue/Descriptions.h"

#include <QtTest>

#include <algorithm>
#include <set>
#include <span>

using namespace quarvel::catalogue;

namespace {

// Stone values from the lookup tables reach this through implicit conversion, so a Stone is read
// as a position in kStoneNames.
QString stoneName(std::size_t i) {
    return constantText(kStoneNames[i]);
}

// Accepts any range of u16string_view, here a profile's member lists, and keeps both order and
// duplicates.
template <typename List> QStringList texts(const List& list) {
    QStringList out;
    for (const std::u16string_view t : list)
        out << constantText(t);
    return out;
}

// Summary of one lookup table. Pairs counts every stone listed under any entry, longest is the
// longest single list, and singles counts entries with exactly one stone. For example, entries A
// [x, y] and B [z] give pairs 3, longest 2 and singles 1.
struct Shape {
    int pairs = 0;
    std::size_t longest = 0;
    int singles = 0;
};

Shape shapeOf(std::span<const StonesServing> lookup) {
    Shape shape;
    for (const auto& [entry, list] : lookup) {
        shape.pairs += static_cast<int>(list.size());
        shape.longest = std::max(shape.longest, list.size());
        shape.singles += list.size() == 1 ? 1 : 0;
    }
    return shape;
}

// Profile texts spelled differently from the catalogue entry of the same meaning.
const QMap<QString, QString>& profileSpellings() {
    // Built once on first use. Keys are texts as profiles spell them, and values are the catalogue
    // entries they stand for. Inflammations maps to itself so that it still counts as known in the
    // spelling check.
    static const QMap<QString, QString> map = {
        {QStringLiteral("Antidote to snake bites"), QStringLiteral("Antidote to Snake Bites")},
        {QStringLiteral("Bladder stones"), QStringLiteral("Bladder Stones")},
        {QStringLiteral("Blood pressure(low Or high)"),
         QStringLiteral("Blood Pressure(low Or High)")},
        {QStringLiteral("Child birth"), QStringLiteral("Child Birth")},
        {QStringLiteral("Clarity in speech"), QStringLiteral("Clarity in Speech")},
        {QStringLiteral("Depressions"), QStringLiteral("Depression")},
        {QStringLiteral("Digestive problems"), QStringLiteral("Digestive Problems")},
        {QStringLiteral("Ear problems"), QStringLiteral("Ear Problems")},
        {QStringLiteral("Eyesight problems"), QStringLiteral("Eyesight Problems")},
        {QStringLiteral("Hay fever"), QStringLiteral("Hay Fever")},
        {QStringLiteral("High blood pressure"), QStringLiteral("High Blood Pressure")},
        {QStringLiteral("High fever"), QStringLiteral("High Fever")},
        {QStringLiteral("Improves memory"), QStringLiteral("Improves Memory")},
        {QStringLiteral("Inflammations"), QStringLiteral("Inflammations")}, // no catalogue entry
        {QStringLiteral("Kidney stones"), QStringLiteral("Kidney Stones")},
        {QStringLiteral("Liver problems"), QStringLiteral("Liver Problems")},
        {QStringLiteral("Muscular Sprains & pains"), QStringLiteral("Muscular Sprains")},
        {QStringLiteral("Physical energy"), QStringLiteral("Physical Energy")},
        {QStringLiteral("Reproductive problems"), QStringLiteral("Reproductive Problems")},
        {QStringLiteral("Restful sleep"), QStringLiteral("Restful Sleep")},
        {QStringLiteral("Stammering problems"), QStringLiteral("Stammering Problems")},
        {QStringLiteral("Urination problems"), QStringLiteral("Urination Problems")},
        {QStringLiteral("Hearts"), QStringLiteral("Heart")},
    };
    return map;
}

using Pairs = std::set<std::pair<QString, QString>>; // (stone, catalogue entry)

// Flattens a table's lookup direction into (stone name, entry) pairs. The set drops order and
// duplicates, so only membership is compared.
Pairs lookupPairs(Table table) {
    Pairs pairs;
    for (const auto& [entry, stones] : tableInfo(table).lookup)
        for (const Stone s : stones)
            pairs.emplace(stoneName(s), constantText(entry));
    return pairs;
}

// Builds the same pairs from the profiles through a pointer to one StoneProfile list. Each text is
// first mapped through profileSpellings, so Rose Quartz's Hearts becomes the pair (Rose Quartz,
// Heart) and can match the organs lookup.
template <typename Member> Pairs profilePairs(Member member) {
    Pairs pairs;
    for (std::size_t s = 0; s < kStoneCount; ++s)
        for (const std::u16string_view t : kStoneProfiles[s].*member) {
            const QString text = constantText(t);
            pairs.emplace(stoneName(s), profileSpellings().value(text, text));
        }
    return pairs;
}

} // namespace

// Checks both directions of the catalogue against each other and against pinned counts, plus exact
// lookups, profiles and picture loading.
class CatalogueRelationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lookupShapes_data() {
        QTest::addColumn<Table>("table");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("longest");
        QTest::addColumn<int>("singles");
        // For the organs row, 121 stone listings in all, 9 stones under the longest entry (Heart,
        // as the lookups data shows) and 20 entries served by one stone.
        QTest::newRow("organs") << Table::Organs << 121 << 9 << 20;
        QTest::newRow("illnesses") << Table::Illnesses << 85 << 6 << 54;
        QTest::newRow("diseases") << Table::Diseases << 116 << 4 << 74;
    }
    void lookupShapes() {
        QFETCH(Table, table);
        QFETCH(int, pairs);
        QFETCH(int, longest);
        QFETCH(int, singles);
        const std::span<const StonesServing> lookup = tableInfo(table).lookup;
        const Shape shape = shapeOf(lookup);
        QCOMPARE(shape.pairs, pairs);
        QCOMPARE(int(shape.longest), longest);
        QCOMPARE(shape.singles, singles);
        // Collects every stone mentioned. All of them are checked to be in range, so a final size
        // equal to kStoneCount means the table uses each stone at least once.
        std::set<int> seen;
        for (const auto& [entry, list] : lookup) {
            QVERIFY(!list.empty());
            // Ascending stone order also rules out a stone standing twice.
            QVERIFY(std::adjacent_find(list.begin(), list.end(), std::greater_equal<>()) ==
                    list.end());
            for (const Stone s : list) {
                QVERIFY(s < kStoneCount);
                seen.insert(s);
            }
        }
        QCOMPARE(seen.size(), kStoneCount);
    }

    void profileShapes() {
        // Member points to one of StoneProfile's three lists. Total is the sum of list lengths
        // over all stones, most is the greatest length, and longest lists the stones at that
        // length in index order.
        const auto check = [](auto member, int total, std::size_t most, QStringList longest) {
            int sum = 0;
            std::size_t max = 0;
            QStringList atMax;
            for (std::size_t s = 0; s < kStoneCount; ++s) {
                const auto& list = kStoneProfiles[s].*member;
                const QStringList t = texts(list);
                QVERIFY(!t.isEmpty());
                // A set of the texts as large as the list means no text repeats within one stone's
                // list.
                QCOMPARE(QSet<QString>(t.begin(), t.end()).size(), t.size());
                sum += static_cast<int>(list.size());
                // A new maximum empties the tie list before the stone is added below, so atMax
                // ends with exactly the stones of the final maximum.
                if (list.size() > max) {
                    max = list.size();
                    atMax.clear();
                }
                if (list.size() == max)
                    atMax << stoneName(s);
            }
            QCOMPARE(sum, total);
            QCOMPARE(max, most);
            QCOMPARE(atMax, longest);
        };
        // Diseases total 118 here, against 116 pairs in the diseases lookup. The two extra are
        // Lapis Lazuli's profile-only pairs checked further down.
        check(&StoneProfile::diseases, 118, 8, {QStringLiteral("Citrine")});
        check(&StoneProfile::illnesses, 85, 7, {QStringLiteral("Citrine")});
        check(&StoneProfile::organs, 121, 7,
              {QStringLiteral("Rose Quartz"), QStringLiteral("Coral"), QStringLiteral("Citrine")});
    }

    // Each profile text is looked up only in the table of its own kind. The 291 matches plus 33
    // differing texts give 324, which equals the 118 + 85 + 121 texts counted in profileShapes.
    void profileTextsMatchTheTablesBut33() {
        const auto inTable = [](const QString& text, Table table) {
            return entries(table).contains(text);
        };
        int same = 0;
        QStringList differing;
        for (const StoneProfile& p : kStoneProfiles) {
            for (const QString& t : texts(p.diseases))
                inTable(t, Table::Diseases) ? ++same : (differing << t, 0);
            for (const QString& t : texts(p.illnesses))
                inTable(t, Table::Illnesses) ? ++same : (differing << t, 0);
            for (const QString& t : texts(p.organs))
                inTable(t, Table::Organs) ? ++same : (differing << t, 0);
        }
        QCOMPARE(same, 291);
        QCOMPARE(differing.size(), 33);
        // The map has 23 keys against 33 differing texts, so several spellings occur in more than
        // one profile.
        for (const QString& t : differing)
            QVERIFY2(profileSpellings().contains(t), qPrintable(t));
    }

    // Reading each differently spelled profile text as its catalogue entry, both directions hold
    // the same pairs, but for the two that only Lapis Lazuli's profile claims.
    void bothDirectionsAgreeButForLapisLazuli() {
        const Pairs organs = lookupPairs(Table::Organs);
        const Pairs illnesses = lookupPairs(Table::Illnesses);
        const Pairs diseases = lookupPairs(Table::Diseases);
        // For organs and illnesses, both directions must hold exactly the same pairs once
        // spellings are mapped.
        QVERIFY(profilePairs(&StoneProfile::organs) == organs);
        QVERIFY(profilePairs(&StoneProfile::illnesses) == illnesses);

        Pairs fromProfiles = profilePairs(&StoneProfile::diseases);
        Pairs onlyProfiles;
        // std::set_difference needs both ranges sorted by one order, which std::set provides. The
        // result holds the pairs that only the profiles claim.
        std::set_difference(fromProfiles.begin(), fromProfiles.end(), diseases.begin(),
                            diseases.end(), std::inserter(onlyProfiles, onlyProfiles.end()));
        Pairs onlyLookups;
        std::set_difference(diseases.begin(), diseases.end(), fromProfiles.begin(),
                            fromProfiles.end(), std::inserter(onlyLookups, onlyLookups.end()));
        const Pairs exceptions = {{QStringLiteral("Lapis Lazuli"), QStringLiteral("Inflammations")},
                                  {QStringLiteral("Lapis Lazuli"), QStringLiteral("Wisdom")}};
        // Inflammations has no diseases entry at all. Wisdom is an entry, but only Coral serves
        // it, so both pairs come from the profile side alone.
        QVERIFY(onlyProfiles == exceptions);
        // The lookups claim nothing the profiles lack, which accounts for 118 profile pairs
        // against 116 lookup pairs.
        QVERIFY(onlyLookups.empty());
    }

    void lookups_data() {
        QTest::addColumn<Table>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("stones");
        // Expected stones are written in the order the lookup stores them, which lookupShapes
        // requires to be ascending stone order.
        const auto list = [](const char* joined) {
            return QString::fromLatin1(joined).split(QLatin1String(", "), Qt::SkipEmptyParts);
        };
        QTest::newRow("Heart") << Table::Organs << "Heart"
                               << list("Rose Quartz, Jade, Emerald, Ruby, Sapphire, Pearl, Coral, "
                                       "Malachite, Aquamarine");
        QTest::newRow("Bladder") << Table::Organs << "Bladder" << list("Red Jasper");
        // Near-alike entries such as Thyroid and Thyroid Gland, or Temples and Temple, stay
        // separate entries with their own stones. Nothing merges them.
        QTest::newRow("Thyroid") << Table::Organs << "Thyroid" << list("Coral, Topaz");
        QTest::newRow("Thyroid Gland") << Table::Organs << "Thyroid Gland" << list("Azurite");
        QTest::newRow("Temples") << Table::Organs << "Temples" << list("Amethyst, Lapis Lazuli");
        QTest::newRow("Temple") << Table::Organs << "Temple" << list("Azurite");
        QTest::newRow("Prostrate Glands")
            << Table::Organs << "Prostrate Glands" << list("Red Jasper, Tiger Eye, Jasper");
        QTest::newRow("organ Reproductive System")
            << Table::Organs << "Reproductive System" << list("Sodalite, Moonstone, Emerald");
        QTest::newRow("Emotional Balance")
            << Table::Illnesses << "Emotional Balance"
            << list("Red Jasper, Green Aventurine, Moonstone, Rose Quartz, Jade, Citrine");
        QTest::newRow("Insomnia") << Table::Illnesses << "Insomnia" << list("Topaz, Celestite");
        // Insomnia, Cures Insomnia and Removes Insomnia are three distinct illness entries, each
        // with its own stones.
        QTest::newRow("Cures Insomnia") << Table::Illnesses << "Cures Insomnia" << list("Emerald");
        QTest::newRow("Removes Insomnia")
            << Table::Illnesses << "Removes Insomnia" << list("Lapis Lazuli");
        QTest::newRow("illness Depression")
            << Table::Illnesses << "Depression" << list("Hematite, Garnet, Chrysocolla");
        QTest::newRow("illness Stress") << Table::Illnesses << "Stress" << list("Chrysocolla");
        QTest::newRow("Imporve Emotional Balance")
            << Table::Illnesses << "Imporve Emotional Balance" << list("Coral");
        QTest::newRow("disease Depression") << Table::Diseases << "Depression" << list("Ruby");
        QTest::newRow("disease Stress")
            << Table::Diseases << "Stress" << list("Green Aventurine, Topaz, Goldstone");
        QTest::newRow("disease Reproductive System")
            << Table::Diseases << "Reproductive System" << list("Carnelian");
        QTest::newRow("High Cholestrol") << Table::Diseases << "High Cholestrol" << list("Ruby");
        QTest::newRow("Kidney Stones")
            << Table::Diseases << "Kidney Stones" << list("Jade, Topaz, Malachite, Citrine");
        QTest::newRow("Wisdom") << Table::Diseases << "Wisdom" << list("Coral");
        QTest::newRow("Inflammation") << Table::Diseases << "Inflammation" << list("Malachite");
        // These rows show that lookup compares whole texts exactly. Another case, a leading blank,
        // the empty text or a profile's own spelling returns no stones.
        QTest::newRow("other case") << Table::Organs << "heart" << QStringList{};
        QTest::newRow("surrounding blank") << Table::Organs << " Heart" << QStringList{};
        QTest::newRow("empty") << Table::Illnesses << "" << QStringList{};
        QTest::newRow("profile spelling") << Table::Organs << "Hearts" << QStringList{};
        QTest::newRow("profile lower case") << Table::Diseases << "Kidney stones" << QStringList{};
    }
    void lookups() {
        QFETCH(Table, table);
        QFETCH(QString, name);
        QFETCH(QStringList, stones);
        QCOMPARE(stonesServing(table, name), stones);
        // The stones' own table serves nothing, whatever the text.
        QVERIFY(stonesServing(Table::Stones, name).isEmpty());
    }

    void profiles_data() {
        QTest::addColumn<QString>("stone");
        QTest::addColumn<QStringList>("diseases");
        QTest::addColumn<QStringList>("illnesses");
        QTest::addColumn<QStringList>("organs");
        const auto list = [](const char* joined) {
            return QString::fromLatin1(joined).split(QLatin1String(", "));
        };
        // Profiles keep their own spelling, such as Rose Quartz's Hearts or Jade's Kidney stones,
        // not the table entries those texts map to.
        QTest::newRow("Red Jasper") << "Red Jasper" << list("Bronchitis, Diabetes, Cancer")
                                    << list("Increases Compassion, Emotional Balance")
                                    << list("Ovaries, Prostrate Glands, Kidneys, Bladder");
        QTest::newRow("Rose Quartz")
            << "Rose Quartz" << list("Bruises, Angina, Asthma, Poor Eyesight, Sciatica, Migraine")
            << list("Emotional Balance, Removes Anger")
            << list("Hearts, Lungs, Breasts, Shoulders, Arms, Stomach, Liver");
        QTest::newRow("Jade") << "Jade"
                              << list("Kidney stones, Bladder stones, Urination problems, High "
                                      "blood pressure")
                              << list("Emotional Balance, Feeling of Compassion, Improves Courage")
                              << list("Kidneys, Gall Bladder, Heart, Thymus");
        QTest::newRow("Lapis Lazuli")
            << "Lapis Lazuli" << list("Peacefulness, Wisdom, Nervous Disorders, Inflammations")
            << list("Removes Anxiety, Removes Insomnia, Increases Intuition")
            << list("Eyes, Temples");
        QTest::newRow("Hematite") << "Hematite"
                                  << list("Anemia, Neck Tension, Muscular Sprains & pains")
                                  << list("Depression, Self Protection")
                                  << list("Pubic Bones, Legs And Feet, Testicles, Coccyx");
    }
    void profiles() {
        QFETCH(QString, stone);
        QFETCH(QStringList, diseases);
        QFETCH(QStringList, illnesses);
        QFETCH(QStringList, organs);
        const std::optional<Profile> profile = stoneProfile(stone);
        QVERIFY(profile);
        // The profile's stone must lead back to the very name that found it.
        QCOMPARE(stoneName(profile->stone), stone);
        QCOMPARE(profile->diseases, diseases);
        QCOMPARE(profile->illnesses, illnesses);
        QCOMPARE(profile->organs, organs);
        // The description is the constant text at the stone's index in kDescriptions.
        QCOMPARE(profile->description, constantText(kDescriptions[profile->stone]));
    }

    // Found letter for letter: another case, blanks around the name or a profile's own spelling
    // find nothing.
    void unknownNamesFindNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("other case") << "red jasper";
        QTest::newRow("blanks") << " Ruby ";
        QTest::newRow("empty") << "";
        // Heart is an organs entry but not a stone's name, so it finds no profile.
        QTest::newRow("an organ") << "Heart";
    }
    void unknownNamesFindNothing() {
        QFETCH(QString, name);
        QVERIFY(!stoneProfile(name));
    }

    // A picture that does not load is no picture, and asking again does not make it one.
    void brokenPictureLoadsAsNone() {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
        file.close();
        // The second load shows that a failed load is not remembered as a picture. The missing
        // file covers a path that does not exist at all.
        QVERIFY(loadPicture(broken).isNull());
        QVERIFY(loadPicture(broken).isNull());
        QVERIFY(loadPicture(dir.filePath(QStringLiteral("missing.jpg"))).isNull());
        // The built-in pictures come through stonePicture and still load after the failures above.
        QVERIFY(!stonePicture(Ruby).isNull());
    }
};

QTEST_MAIN(CatalogueRelationsTest)
#include "tst_catalogue_relations.moc"
