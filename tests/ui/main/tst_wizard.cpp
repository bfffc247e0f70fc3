// The search wizard and the result panes, driven through the main window with clicks and keys.

#include "MainWindowFixture.h"
#include "catalogue/Catalogue.h"

#include <QPlainTextEdit>

using namespace quarvel;
using namespace quarvel::catalogue;
using testing::MainWindowFixture;

namespace {

template <std::size_t N> QStringList names(const std::array<std::u16string_view, N>& table) {
    QStringList out;
    for (const auto t : table)
        out << constantText(t);
    return out;
}

QStringList stonesOf(const StoneRefs& refs) {
    QStringList out;
    for (const Stone s : refs)
        out << constantText(kStoneNames[s]);
    return out;
}

int stoneIndex(const QString& stone) {
    return int(names(kStoneNames).indexOf(stone));
}

QString descriptionOf(const QString& stone) {
    FillCatalogueTables();
    return DescriptionTable[static_cast<std::size_t>(stoneIndex(stone))];
}

} // namespace

class WizardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nextOpensTheChosenPage_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("comboName");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QString>("first");
        QTest::newRow("crystal") << 0 << "cboStone"
                                 << "picSearchByStone" << names(kStoneNames) << "Amethyst";
        QTest::newRow("disease") << 1 << "cboDiseases"
                                 << "picSearchByDisease" << names(kDiseaseNames) << "Addictions";
        QTest::newRow("illness") << 2 << "cboIllness"
                                 << "picSearchByIllness" << names(kIllnessNames) << "Anger";
        QTest::newRow("organ") << 3 << "cboOrgans"
                               << "picSearchByOrgan" << names(kOrganNames) << "Adrenal Glands";
    }
    void nextOpensTheChosenPage() {
        QFETCH(int, mode);
        QFETCH(QString, comboName);
        QFETCH(QString, pageName);
        QFETCH(QStringList, table);
        QFETCH(QString, first);
        MainWindowFixture f;
        f.open(mode);
        auto* combo = f.window->findChild<QComboBox*>(comboName);
        QVERIFY(combo);
        const QStringList shown = MainWindowFixture::entries(combo);
        QCOMPARE(shown.size(), table.size());
        QStringList expected = table;
        std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(shown, expected);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->currentText(), first);
        QCOMPARE(f.visiblePage()->objectName(), pageName);
        QVERIFY(f.fakes.messages.shown.isEmpty());
        // The other three lists stay empty.
        for (auto* other : f.window->findChildren<ui::SortedComboBox*>())
            if (other != combo)
                QCOMPARE(other->count(), 0);
    }

    void nextWithoutAnOptionComplains() {
        MainWindowFixture f;
        f.clickNext();
        QCOMPARE(f.fakes.messages.shown.size(), 1);
        const testing::ShownMessage& m = f.fakes.messages.shown.first();
        QCOMPARE(m.text, QStringLiteral("Please Select A Search Option"));
        QCOMPARE(m.icon, platform::MessageBoxes::Icon::Critical);
        QCOMPARE(m.buttons, platform::MessageBoxes::Buttons::Ok);
        QCOMPARE(m.caption, QStringLiteral("Quarvel"));
        QCOMPARE(f.visiblePage(), f.window->picMain);
        for (auto* combo : f.window->findChildren<ui::SortedComboBox*>())
            QCOMPARE(combo->count(), 0);
    }

    void backEmptiesEveryListAndKeepsTheOption_data() {
        QTest::addColumn<int>("mode");
        for (int mode = 0; mode < 4; ++mode)
            QTest::addRow("mode %d", mode) << mode;
    }
    void backEmptiesEveryListAndKeepsTheOption() {
        QFETCH(int, mode);
        MainWindowFixture f;
        f.open(mode);
        const int filled = f.window->findChild<QWidget*>(f.visiblePage()->objectName())
                               ->findChild<ui::SortedComboBox*>()
                               ->count();
        f.clickBack(mode == 0 ? 0
                              : 4 - mode); // Back buttons: 0 stone, 1 organ, 2 illness, 3 disease
        QCOMPARE(f.visiblePage(), f.window->picMain);
        for (auto* combo : f.window->findChildren<ui::SortedComboBox*>())
            QCOMPARE(combo->count(), 0);
        QVERIFY(f.window->optSearch[mode]->isChecked());
        // Next again reopens the page with each entry once and the first selected.
        f.clickNext();
        auto* combo = f.visiblePage()->findChild<ui::SortedComboBox*>();
        QCOMPARE(combo->count(), filled);
        const QStringList shown = MainWindowFixture::entries(combo);
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), filled);
        QCOMPARE(combo->currentIndex(), 0);
    }

    void optionsExcludeEachOther() {
        MainWindowFixture f;
        for (const QRadioButton* option : f.window->optSearch)
            QVERIFY(!option->isChecked());
        f.chooseOption(1);
        f.chooseOption(3);
        QVERIFY(f.window->optSearch[3]->isChecked());
        QVERIFY(!f.window->optSearch[1]->isChecked());
        QCOMPARE(f.visiblePage(), f.window->picMain); // choosing alone opens nothing
    }

    void openingAPageShowsItsFirstEntry_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("pictureName");
        QTest::addColumn<QStringList>("stones");
        QTest::newRow("organ") << 3 << "lstStone_Organ"
                               << "lblOrgans"
                               << "imgStone_Organ" << QStringList{QStringLiteral("Carnelian")};
        QTest::newRow("illness") << 2 << "lstStone_Illness"
                                 << "lblIllness"
                                 << "imgStone_Illness" << QStringList{QStringLiteral("Pearl")};
        QTest::newRow("disease") << 1 << "lstStone_Disease"
                                 << "lblDisease"
                                 << "imgStone_Disease" << QStringList{QStringLiteral("Amethyst")};
    }
    void openingAPageShowsItsFirstEntry() {
        QFETCH(int, mode);
        QFETCH(QString, listName);
        QFETCH(QString, labelName);
        QFETCH(QString, pictureName);
        QFETCH(QStringList, stones);
        MainWindowFixture f;
        f.open(mode);
        auto* list = f.window->findChild<QListWidget*>(listName);
        QCOMPARE(MainWindowFixture::entries(list), stones);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(f.window->findChild<QLabel*>(labelName)->text(), descriptionOf(stones.first()));
        const QPixmap shown = f.window->findChild<QLabel*>(pictureName)->pixmap();
        QCOMPARE(shown.cacheKey(),
                 f.window->IMG().picture(stoneIndex(stones.first()) + 1).cacheKey());
    }

    void stonePageShowsTheWholeProfile() {
        MainWindowFixture f;
        f.open(0);
        QCOMPARE(MainWindowFixture::entries(f.window->lstDiseases),
                 (QStringList{"Addictions", "Tumors", "Ear problems", "Fainting", "Paralysis",
                              "Head Aches", "Blood Sugar Level"}));
        QCOMPARE(f.window->txtStoneDesc->toPlainText(), descriptionOf(QStringLiteral("Amethyst")));
        // Picking another stone by typing replaces everything, each entry once.
        MainWindowFixture::typeInto(f.window->cboStone, QStringLiteral("Ro"));
        QCOMPARE(f.window->cboStone->currentText(), QStringLiteral("Rose Quartz"));
        QCOMPARE(
            MainWindowFixture::entries(f.window->lstOrgans),
            (QStringList{"Hearts", "Lungs", "Breasts", "Shoulders", "Arms", "Stomach", "Liver"}));
        QCOMPARE(f.window->txtStoneDesc->toPlainText(),
                 descriptionOf(QStringLiteral("Rose Quartz")));
        QCOMPARE(f.window->imgStone->pixmap().cacheKey(),
                 f.window->IMG().picture(stoneIndex(QStringLiteral("Rose Quartz")) + 1).cacheKey());
        // The stone page's own lists only select.
        const QString description = f.window->txtStoneDesc->toPlainText();
        MainWindowFixture::clickItem(f.window->lstOrgans, 0);
        QCOMPARE(f.window->lstOrgans->currentRow(), 0);
        QCOMPARE(f.window->txtStoneDesc->toPlainText(), description);
        QCOMPARE(f.window->lstOrgans->count(), 7);
        QCOMPARE(f.visiblePage(), f.window->picSearchByStone);
    }

    void heartThenRuby() {
        MainWindowFixture f;
        f.open(3);
        MainWindowFixture::typeInto(f.window->cboOrgans, QStringLiteral("Hear"));
        QCOMPARE(f.window->cboOrgans->currentText(), QStringLiteral("Heart"));
        QCOMPARE(MainWindowFixture::entries(f.window->lstStone_Organ), stonesOf(kOrganStones[14]));
        QCOMPARE(f.window->lstStone_Organ->currentItem()->text(), QStringLiteral("Rose Quartz"));
        QCOMPARE(f.window->lblOrgans->text(), descriptionOf(QStringLiteral("Rose Quartz")));

        MainWindowFixture::clickItem(f.window->lstStone_Organ, 3);
        QCOMPARE(f.window->lstStone_Organ->currentItem()->text(), QStringLiteral("Ruby"));
        QCOMPARE(f.window->lblOrgans->text(), descriptionOf(QStringLiteral("Ruby")));
        QCOMPARE(f.window->imgStone_Organ->pixmap().cacheKey(),
                 f.window->IMG().picture(stoneIndex(QStringLiteral("Ruby")) + 1).cacheKey());
        QCOMPARE(f.window->cboOrgans->currentText(), QStringLiteral("Heart"));
        QCOMPARE(f.window->lstStone_Organ->count(), 9);
        QCOMPARE(f.visiblePage(), f.window->picSearchByOrgan);
    }

    // Every entry the arrow keys pass through shows its own stones and first stone.
    void arrowKeysRefreshEveryEntryPassed() {
        MainWindowFixture f;
        f.open(1);
        ui::SortedComboBox* combo = f.window->cboDiseases;
        combo->setFocus();
        const QStringList diseases = names(kDiseaseNames);
        for (int step = 1; step < combo->count(); ++step) {
            QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(combo->currentIndex(), step);
            const auto key = static_cast<std::size_t>(diseases.indexOf(combo->currentText()));
            const QStringList stones = stonesOf(kDiseaseStones[key]);
            QCOMPARE(MainWindowFixture::entries(f.window->lstStone_Disease), stones);
            QCOMPARE(f.window->lblDisease->text(), descriptionOf(stones.first()));
        }
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(combo->currentIndex(), combo->count() - 2);
    }

    void backAndCrystalShowTheFirstStoneAgain() {
        MainWindowFixture f;
        f.open(2);
        MainWindowFixture::typeInto(f.window->cboIllness, QStringLiteral("Emotional"));
        MainWindowFixture::clickItem(f.window->lstStone_Illness, 5);
        QCOMPARE(f.window->lblIllness->text(), descriptionOf(QStringLiteral("Citrine")));
        f.clickBack(2);
        f.open(0);
        QCOMPARE(f.window->cboStone->currentText(), QStringLiteral("Amethyst"));
        QCOMPARE(f.window->txtStoneDesc->toPlainText(), descriptionOf(QStringLiteral("Amethyst")));
        QCOMPARE(f.window->lblIllness->text(), descriptionOf(QStringLiteral("Amethyst")));
    }
};

QTEST_MAIN(WizardTest)
#include "tst_wizard.moc"
