// The main window from the keyboard: where the focus starts, where Tab goes, which access keys
// answer, and the keys of an open drop-down list.

#include "MainWindowFixture.h"
#include "catalogue/Catalogue.h"

#include <QAbstractItemView>
#include <QSignalSpy>

#include <functional>

using namespace quarvel;
using catalogue::Table;
using testing::MainWindowFixture;

namespace {

// The names of the controls Tab visits from the focus widget on, once round.
QStringList tabRound(QWidget* window) {
    QStringList visited;
    QWidget* start = QApplication::focusWidget();
    for (int i = 0; i < 40; ++i) {
        QWidget* focus = QApplication::focusWidget();
        visited << (focus ? focus->objectName() : QStringLiteral("<none>"));
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
    }
    return visited;
}

QWidget* popupOf(QComboBox* combo) {
    return combo->view()->window();
}

// Presses Alt and key, then Alt and sentinel, whose own button clicks as late after it; once the
// sentinel's click has done its work (done() holds), the first key's click, had there been one,
// has come too. Tells whether any of buttons clicked.
bool accessKeyClicks(QWidget* window, Qt::Key key, const QList<QPushButton*>& buttons,
                     Qt::Key sentinel, const std::function<bool()>& done) {
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (QPushButton* button : buttons)
        clicks.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    QTest::keyClick(window, key, Qt::AltModifier);
    QTest::keyClick(window, sentinel, Qt::AltModifier);
    if (!QTest::qWaitFor(done, testing::kAccessKeyTimeout))
        qWarning("the sentinel key did not do its work");
    return std::any_of(clicks.begin(), clicks.end(),
                       [](const auto& spy) { return !spy->isEmpty(); });
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first key goes to the searches, not to a web link.
    void focusStartsOnTheFirstOption() {
        MainWindowFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QCOMPARE(QApplication::focusWidget(), f.option(Table::Stones));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(f.option(Table::Stones)->isChecked());
        QVERIFY(f.fakes.browser.opened.isEmpty());
    }

    // Tab goes top to bottom through what the user sees: the forum link, the page in front, the
    // promotion in front; never into a covered page.
    void tabVisitsOnlyThePageInFront_data() {
        QTest::addColumn<std::optional<Table>>("search"); // none: the options page
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("round");
        const auto round = [](const char* joined) {
            return QString::fromLatin1(joined).split(QLatin1Char(' '));
        };
        QTest::newRow("options") << std::optional<Table>() << "optSearch0"
                                 << round("optSearch0 cmdNext lblCobrand Label14");
        QTest::newRow("crystal") << std::optional(Table::Stones) << "cboStone"
                                 << round("cboStone txtStoneDesc lstDiseases lstIllness lstOrgans "
                                          "cmdBack0 lblCobrand Label14");
        QTest::newRow("disease")
            << std::optional(Table::Diseases) << "cboDiseases"
            << round("cboDiseases lstStone_Disease lblDisease cmdBack3 lblCobrand Label14");
        QTest::newRow("illness")
            << std::optional(Table::Illnesses) << "cboIllness"
            << round("cboIllness lstStone_Illness lblIllness cmdBack2 lblCobrand Label14");
        QTest::newRow("organ")
            << std::optional(Table::Organs) << "cboOrgans"
            << round("cboOrgans lstStone_Organ lblOrgans cmdBack1 lblCobrand Label14");
    }
    void tabVisitsOnlyThePageInFront() {
        QFETCH(std::optional<Table>, search);
        QFETCH(QString, start);
        QFETCH(QStringList, round);
        MainWindowFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        if (search)
            f.open(*search);
        // Opening a page hands it the keyboard at its drop-down list.
        QCOMPARE(QApplication::focusWidget()->objectName(), start);
        QCOMPARE(tabRound(f.window.get()), round);
    }

    void accessKeysAnswerOnThePageInFrontOnly_data() { testing::addSearchRows(); }
    void accessKeysAnswerOnThePageInFrontOnly() {
        QFETCH(Table, table);
        MainWindowFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.chooseOption(table);
        QTest::keyClick(f.window.get(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(f.visiblePage(), f.searchPage(table), testing::kAccessKeyTimeout);
        QComboBox* pick = f.pickList(table);
        pick->setCurrentIndex(3);
        // Next belongs to the covered options page: its key does nothing here. Back is this
        // page's own.
        const auto onOptions = [&f] { return f.visiblePage() == f.optionsPage(); };
        QVERIFY(!accessKeyClicks(f.window.get(), Qt::Key_N, {f.next()}, Qt::Key_B, onOptions));
        QVERIFY(onOptions());
        QCOMPARE(pick->count(), 0);
        QVERIFY(f.fakes.messages.shown.isEmpty());
        // On the options page, Back is nowhere; Next is there again.
        const QList<QPushButton*> backs =
            f.window->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^cmdBack")));
        QCOMPARE(backs.size(), 4);
        const auto onSearch = [&f, table] { return f.visiblePage() == f.searchPage(table); };
        QVERIFY(!accessKeyClicks(f.window.get(), Qt::Key_B, backs, Qt::Key_N, onSearch));
        QVERIFY(onSearch());
    }

    // With the list open, every entry the arrow keys pass shows its own stones and first stone;
    // the mouse passing over entries only highlights them; Enter closes the list on the entry.
    void openListFollowsTheKeysNotThePointer() {
        MainWindowFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.open(Table::Diseases);
        QComboBox* combo = f.combo(QStringLiteral("cboDiseases"));
        QListWidget* stones = f.list(QStringLiteral("lstStone_Disease"));
        QLabel* description = f.label(QStringLiteral("lblDisease"));
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* view = combo->view();
        QTRY_VERIFY(view->isVisible());

        const auto showing = [&](int row) {
            const QString entry = combo->itemText(row);
            const QStringList expected = catalogue::stonesServing(Table::Diseases, entry);
            return combo->currentIndex() == row && MainWindowFixture::entries(stones) == expected &&
                   description->text() == catalogue::stoneProfile(expected.first())->description;
        };
        for (int row = 1; row <= 5; ++row) {
            QTest::keyClick(view, Qt::Key_Down);
            QVERIFY2(showing(row), qPrintable(combo->itemText(row)));
            QVERIFY(view->isVisible());
        }
        QTest::keyClick(view, Qt::Key_Up);
        QVERIFY(showing(4));
        QTest::keyClick(view, Qt::Key_End);
        QVERIFY(showing(combo->count() - 1));
        QTest::keyClick(view, Qt::Key_Home);
        QVERIFY(showing(0));

        // The pointer over other entries highlights them and changes nothing else.
        for (const int row : {2, 6, 3}) {
            const QModelIndex index = view->model()->index(row, 0);
            view->scrollTo(index);
            QTest::mouseMove(view->viewport(), view->visualRect(index).center());
            QTRY_COMPARE(view->currentIndex().row(), row);
            QVERIFY(showing(0));
        }
        QVERIFY(view->isVisible());
        // The keys go on from the highlighted entry; Enter closes the list on the entry.
        QTest::keyClick(view, Qt::Key_Down);
        QVERIFY(showing(4));
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!popupOf(combo)->isVisible());
        QVERIFY(showing(4));
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
