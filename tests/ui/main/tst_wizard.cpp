// The search wizard and the result panes, driven through the main window with clicks and keys.

#include "MainWindowFixture.h"
#include "catalogue/Catalogue.h"
#include "ui/main/AilmentPage.h"
#include "ui/main/Searches.h"
#include "ui/main/StonePage.h"

#include <QPlainTextEdit>

using namespace quarvel;
using namespace quarvel::catalogue;
using testing::MainWindowFixture;
using ui::kSearches;

namespace {

// Looks up the catalogue's description for a stone name. It dereferences the profile, so the name
// must be one the catalogue knows.
QString descriptionOf(const QString& stone) {
    return stoneProfile(stone)->description;
}

// Returns the cacheKey of the catalogue's picture for a stone. Pixmaps that share data share a
// cacheKey, so comparing keys checks that a label shows that very picture, not merely one that
// looks the same.
qint64 pictureOf(const QString& stone) {
    return stonePicture(stoneProfile(stone)->stone).cacheKey();
}

} // namespace

// Each slot builds its own MainWindowFixture, so no state carries from one test to the next.
// Widgets are found by object name, so those names are part of what is checked.
class WizardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per search option: the table behind it, the combo box that lists it, the page Next
    // should show, and the entry expected first once sorted.
    void nextOpensTheChosenPage_data() {
        QTest::addColumn<Table>("table");
        QTest::addColumn<QString>("comboName");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("first");
        QTest::newRow("crystal") << Table::Stones << "cboStone"
                                 << "picSearchByStone"
                                 << "Amethyst";
        QTest::newRow("disease") << Table::Diseases << "cboDiseases"
                                 << "picSearchByDisease"
                                 << "Addictions";
        QTest::newRow("illness") << Table::Illnesses << "cboIllness"
                                 << "picSearchByIllness"
                                 << "Anger";
        QTest::newRow("organ") << Table::Organs << "cboOrgans"
                               << "picSearchByOrgan"
                               << "Adrenal Glands";
    }
    void nextOpensTheChosenPage() {
        QFETCH(Table, table);
        QFETCH(QString, comboName);
        QFETCH(QString, pageName);
        QFETCH(QString, first);
        MainWindowFixture f;
        f.open(table);
        QComboBox* combo = f.combo(comboName);
        const QStringList shown = MainWindowFixture::entries(combo);
        // The catalogue's entries are the reference. The counts are compared first, so a missing
        // or extra entry fails before the order is looked at.
        QStringList expected = entries(table);
        QCOMPARE(shown.size(), expected.size());
        // The combo box is expected to show entries sorted without regard to case. The stable sort
        // keeps entries that differ only in case in catalogue order, so the expected list is
        // deterministic.
        std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(shown, expected);
        // Index 0 together with the expected text checks that the first sorted entry is selected,
        // for example "Amethyst" for the stone search.
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->currentText(), first);
        QCOMPARE(f.visiblePage()->objectName(), pageName);
        // A successful Next shows no message box.
        QVERIFY(f.fakes.messages.shown.isEmpty());
        // The other three lists stay empty.
        for (auto* other : f.window->findChildren<ui::SortedComboBox*>())
            if (other != combo)
                QCOMPARE(other->count(), 0);
    }

    // With no option checked, Next must show one critical box with only an OK button and the
    // program's caption. It must also stay on the options page and fill no list.
    void nextWithoutAnOptionComplains() {
        MainWindowFixture f;
        f.clickNext();
        QCOMPARE(f.fakes.messages.shown.size(), 1);
        const testing::ShownMessage& m = f.fakes.messages.shown.first();
        QCOMPARE(m.text, QStringLiteral("Please Select A Search Option"));
        QCOMPARE(m.icon, platform::MessageBoxes::Icon::Critical);
        QCOMPARE(m.buttons, platform::MessageBoxes::Buttons::Ok);
        QCOMPARE(m.caption, QStringLiteral("Quarvel"));
        QCOMPARE(f.visiblePage(), f.optionsPage());
        for (auto* combo : f.window->findChildren<ui::SortedComboBox*>())
            QCOMPARE(combo->count(), 0);
    }

    // The shared helper adds one row per search table.
    void backEmptiesEveryListAndKeepsTheOption_data() { testing::addSearchRows(); }
    void backEmptiesEveryListAndKeepsTheOption() {
        QFETCH(Table, table);
        MainWindowFixture f;
        f.open(table);
        // Records how many entries the page held, so the reopened page can be compared with it.
        const int filled = f.pickList(table)->count();
        f.clickBack(table);
        QCOMPARE(f.visiblePage(), f.optionsPage());
        for (auto* combo : f.window->findChildren<ui::SortedComboBox*>())
            QCOMPARE(combo->count(), 0);
        // Back keeps the chosen option checked, so Next alone, without choosing again, reopens the
        // same page.
        QVERIFY(f.option(table)->isChecked());
        // Next again reopens the page with each entry once and the first selected.
        f.clickNext();
        // The reopened page is expected to hold exactly one SortedComboBox.
        auto* combo = f.visiblePage()->findChild<ui::SortedComboBox*>();
        QCOMPARE(combo->count(), filled);
        const QStringList shown = MainWindowFixture::entries(combo);
        // A set drops repeats. A set as large as the count shows that no name appears twice after
        // the refill.
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), filled);
        QCOMPARE(combo->currentIndex(), 0);
    }

    // The options act as one exclusive group: none starts checked, and checking a second clears
    // the first.
    void optionsExcludeEachOther() {
        MainWindowFixture f;
        for (const ui::Search& search : kSearches)
            QVERIFY(!f.option(search.table)->isChecked());
        f.chooseOption(Table::Diseases);
        f.chooseOption(Table::Organs);
        QVERIFY(f.option(Table::Organs)->isChecked());
        QVERIFY(!f.option(Table::Diseases)->isChecked());
        QCOMPARE(f.visiblePage(), f.optionsPage()); // choosing alone opens nothing
    }

    // Each row gives the stones expected for the first entry of an ailment combo, plus the object
    // names of that page's stone list, description label and picture label.
    void openingAPageShowsItsFirstEntry_data() {
        QTest::addColumn<Table>("table");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("pictureName");
        QTest::addColumn<QStringList>("stones");
        QTest::newRow("organ") << Table::Organs << "lstStone_Organ"
                               << "lblOrgans"
                               << "imgStone_Organ" << QStringList{QStringLiteral("Carnelian")};
        QTest::newRow("illness") << Table::Illnesses << "lstStone_Illness"
                                 << "lblIllness"
                                 << "imgStone_Illness" << QStringList{QStringLiteral("Pearl")};
        QTest::newRow("disease") << Table::Diseases << "lstStone_Disease"
                                 << "lblDisease"
                                 << "imgStone_Disease" << QStringList{QStringLiteral("Amethyst")};
    }
    void openingAPageShowsItsFirstEntry() {
        QFETCH(Table, table);
        QFETCH(QString, listName);
        QFETCH(QString, labelName);
        QFETCH(QString, pictureName);
        QFETCH(QStringList, stones);
        MainWindowFixture f;
        f.open(table);
        QListWidget* list = f.list(listName);
        // The list holds the stones serving the first entry. Its first stone is already current,
        // so that stone's description and picture show without any click.
        QCOMPARE(MainWindowFixture::entries(list), stones);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(f.label(labelName)->text(), descriptionOf(stones.first()));
        QLabel* picture = f.label(pictureName);
        QCOMPARE(picture->pixmap().cacheKey(), pictureOf(stones.first()));
        // The picture label's accessible name is "Picture of " plus the stone name, for example
        // "Picture of Carnelian".
        QCOMPARE(picture->accessibleName(), QLatin1String("Picture of ") + stones.first());
    }

    void stonePageShowsTheWholeProfile() {
        MainWindowFixture f;
        f.open(Table::Stones);
        // Amethyst sorts first in the stone combo, so its diseases are listed as soon as the page
        // opens, in the order given here rather than sorted.
        QCOMPARE(MainWindowFixture::entries(f.list(QStringLiteral("lstDiseases"))),
                 (QStringList{"Addictions", "Tumors", "Ear problems", "Fainting", "Paralysis",
                              "Head Aches", "Blood Sugar Level"}));
        QCOMPARE(f.stoneDescription()->toPlainText(), descriptionOf(QStringLiteral("Amethyst")));
        // Picking another stone by typing replaces everything, each entry once.
        MainWindowFixture::typeInto(f.combo(QStringLiteral("cboStone")), QStringLiteral("Ro"));
        QCOMPARE(f.combo(QStringLiteral("cboStone"))->currentText(), QStringLiteral("Rose Quartz"));
        QCOMPARE(
            MainWindowFixture::entries(f.list(QStringLiteral("lstOrgans"))),
            (QStringList{"Hearts", "Lungs", "Breasts", "Shoulders", "Arms", "Stomach", "Liver"}));
        QCOMPARE(f.stoneDescription()->toPlainText(), descriptionOf(QStringLiteral("Rose Quartz")));
        QCOMPARE(f.label(QStringLiteral("imgStone"))->pixmap().cacheKey(),
                 pictureOf(QStringLiteral("Rose Quartz")));
        // The stone page's own lists only select.
        const QString description = f.stoneDescription()->toPlainText();
        // Clicking an organ on the stone page only moves the selection. The description, the count
        // of 7 and the visible page all stay as they were.
        MainWindowFixture::clickItem(f.list(QStringLiteral("lstOrgans")), 0);
        QCOMPARE(f.list(QStringLiteral("lstOrgans"))->currentRow(), 0);
        QCOMPARE(f.stoneDescription()->toPlainText(), description);
        QCOMPARE(f.list(QStringLiteral("lstOrgans"))->count(), 7);
        QCOMPARE(f.visiblePage(), f.page(QStringLiteral("picSearchByStone")));
    }

    void heartThenRuby() {
        MainWindowFixture f;
        f.open(Table::Organs);
        // Typing "Hear" selects "Heart". The page then lists Heart's nine stones and shows the
        // first, "Rose Quartz".
        MainWindowFixture::typeInto(f.combo(QStringLiteral("cboOrgans")), QStringLiteral("Hear"));
        QCOMPARE(f.combo(QStringLiteral("cboOrgans"))->currentText(), QStringLiteral("Heart"));
        QCOMPARE(MainWindowFixture::entries(f.list(QStringLiteral("lstStone_Organ"))),
                 (QStringList{"Rose Quartz", "Jade", "Emerald", "Ruby", "Sapphire", "Pearl",
                              "Coral", "Malachite", "Aquamarine"}));
        QCOMPARE(f.list(QStringLiteral("lstStone_Organ"))->currentItem()->text(),
                 QStringLiteral("Rose Quartz"));
        QCOMPARE(f.label(QStringLiteral("lblOrgans"))->text(),
                 descriptionOf(QStringLiteral("Rose Quartz")));

        // Row 3 is the fourth stone, "Ruby". Clicking it changes the description and the picture,
        // but not the organ combo or the list.
        MainWindowFixture::clickItem(f.list(QStringLiteral("lstStone_Organ")), 3);
        QCOMPARE(f.list(QStringLiteral("lstStone_Organ"))->currentItem()->text(),
                 QStringLiteral("Ruby"));
        QCOMPARE(f.label(QStringLiteral("lblOrgans"))->text(),
                 descriptionOf(QStringLiteral("Ruby")));
        QCOMPARE(f.label(QStringLiteral("imgStone_Organ"))->pixmap().cacheKey(),
                 pictureOf(QStringLiteral("Ruby")));
        QCOMPARE(f.combo(QStringLiteral("cboOrgans"))->currentText(), QStringLiteral("Heart"));
        QCOMPARE(f.list(QStringLiteral("lstStone_Organ"))->count(), 9);
        QCOMPARE(f.visiblePage(), f.page(QStringLiteral("picSearchByOrgan")));
    }

    // Every entry the arrow keys pass through shows its own stones and first stone.
    void arrowKeysRefreshEveryEntryPassed() {
        MainWindowFixture f;
        f.open(Table::Diseases);
        QComboBox* combo = f.combo(QStringLiteral("cboDiseases"));
        combo->setFocus();
        // Starting at index 0, each Down moves one entry, up to the last at count - 1. At every
        // step the list must equal stonesServing for the new text, and its first stone's
        // description must be shown.
        for (int step = 1; step < combo->count(); ++step) {
            QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(combo->currentIndex(), step);
            const QStringList stones = stonesServing(Table::Diseases, combo->currentText());
            QCOMPARE(MainWindowFixture::entries(f.list(QStringLiteral("lstStone_Disease"))),
                     stones);
            QCOMPARE(f.label(QStringLiteral("lblDisease"))->text(), descriptionOf(stones.first()));
        }
        // From the last entry, Up moves back one to count - 2, so the key works in both
        // directions.
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(combo->currentIndex(), combo->count() - 2);
    }

    void backAndCrystalShowTheFirstStoneAgain() {
        MainWindowFixture f;
        f.open(Table::Illnesses);
        // Choosing "Emotional" and clicking row 5, which holds "Citrine", changes the illness page
        // away from its first stone before Back is pressed.
        MainWindowFixture::typeInto(f.combo(QStringLiteral("cboIllness")),
                                    QStringLiteral("Emotional"));
        MainWindowFixture::clickItem(f.list(QStringLiteral("lstStone_Illness")), 5);
        QCOMPARE(f.label(QStringLiteral("lblIllness"))->text(),
                 descriptionOf(QStringLiteral("Citrine")));
        f.clickBack(Table::Illnesses);
        f.open(Table::Stones);
        QCOMPARE(f.combo(QStringLiteral("cboStone"))->currentText(), QStringLiteral("Amethyst"));
        QCOMPARE(f.stoneDescription()->toPlainText(), descriptionOf(QStringLiteral("Amethyst")));
        // The illness page's label, though hidden, is also expected to show Amethyst's description
        // once the stone page opens.
        QCOMPARE(f.label(QStringLiteral("lblIllness"))->text(),
                 descriptionOf(QStringLiteral("Amethyst")));
    }

    // A second pick replaces the stone list; it never adds to it.
    void aSecondPickReplacesTheStones() {
        MainWindowFixture f;
        f.open(Table::Organs);
        MainWindowFixture::typeInto(f.combo(QStringLiteral("cboOrgans")), QStringLiteral("Hear"));
        QCOMPARE(f.list(QStringLiteral("lstStone_Organ"))->count(), 9);
        // The combo's typed-in search resets only after keyboardInputInterval has passed. Waiting
        // 100 ms beyond that makes "Ar" start a new search instead of extending "Hear".
        QTest::qWait(QApplication::keyboardInputInterval() + 100); // a new search, not "HearAr"
        MainWindowFixture::typeInto(f.combo(QStringLiteral("cboOrgans")), QStringLiteral("Ar"));
        QCOMPARE(f.combo(QStringLiteral("cboOrgans"))->currentText(), QStringLiteral("Arms"));
        // "Arms" has one stone, so a list of exactly one entry shows the earlier nine were
        // replaced, not added to.
        QCOMPARE(MainWindowFixture::entries(f.list(QStringLiteral("lstStone_Organ"))),
                 QStringList{QStringLiteral("Rose Quartz")});
    }

    // A stone the catalogue does not know empties the stone page's three lists and leaves its
    // description and picture; a picture that does not load leaves the picture and its name as
    // they were while the description still changes.
    void unknownStonesAndPicturesThatDoNotLoad() {
        // The pages are built on their own, without a main window, so their methods can be called
        // directly with a profile that is not found and with an empty pixmap.
        ui::StonePage stonePage;
        ui::AilmentPage ailmentPage;
        // The ailment page is set to the organ search; the label names checked below are that
        // page's organ names.
        ailmentPage.setSearch(MainWindowFixture::search(Table::Organs));
        const QString ruby = QStringLiteral("Ruby");
        const QPixmap rubyPicture = stonePicture(Ruby);
        // Ruby is shown on both pages first, so later calls are checked against a known starting
        // state.
        stonePage.showLists(stoneProfile(ruby));
        stonePage.showStone(ruby, descriptionOf(ruby), rubyPicture);
        ailmentPage.showStone(ruby, descriptionOf(ruby), rubyPicture);

        // The test treats the lower-case "ruby" as a name the catalogue does not know. Whatever
        // stoneProfile returns for it, all three lists must end up empty.
        stonePage.showLists(stoneProfile(QStringLiteral("ruby")));
        for (const char* list : {"lstDiseases", "lstIllness", "lstOrgans"})
            QCOMPARE(testing::named<QListWidget>(&stonePage, QString::fromLatin1(list))->count(),
                     0);
        auto* box = testing::named<QPlainTextEdit>(&stonePage, QStringLiteral("txtStoneDesc"));
        // The description keeps Ruby's text, because showLists alone does not change it.
        QCOMPARE(box->toPlainText(), descriptionOf(ruby));

        const QString sapphire = QStringLiteral("Sapphire");
        // A null QPixmap is passed as the picture that did not load.
        stonePage.showStone(sapphire, descriptionOf(sapphire), QPixmap());
        ailmentPage.showStone(sapphire, descriptionOf(sapphire), QPixmap());
        QCOMPARE(box->toPlainText(), descriptionOf(sapphire));
        QCOMPARE(testing::named<QLabel>(&ailmentPage, QStringLiteral("lblOrgans"))->text(),
                 descriptionOf(sapphire));
        for (QLabel* picture :
             {testing::named<QLabel>(&stonePage, QStringLiteral("imgStone")),
              testing::named<QLabel>(&ailmentPage, QStringLiteral("imgStone_Organ"))}) {
            // Both picture labels keep Ruby's pixmap and accessible name even though the
            // description has moved on to Sapphire.
            QCOMPARE(picture->pixmap().cacheKey(), rubyPicture.cacheKey());
            QCOMPARE(picture->accessibleName(), QStringLiteral("Picture of Ruby"));
        }
    }
};

QTEST_MAIN(WizardTest)
#include "tst_wizard.moc"
