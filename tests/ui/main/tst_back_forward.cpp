// Back and Forward along the pages and picks seen, as in a web browser: every page change and
// every pick is a step, whether by the wizard, a link or the Find window; stepping restores the
// page, its pick and where its lists stood.

#include "BrowseFixture.h"
#include "catalogue/Catalogue.h"
#include "ui/dialogs/FindWindow.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

using namespace quarvel;
using catalogue::Table;
using testing::MainWindowFixture;
using Way = testing::BrowseFixture::Way;

namespace {

// Where a step should land: the page of a search with its pick, or the options page.
struct Expected {
    std::optional<Table> table;
    QString pick;
    QString listName = {}; // a list whose current row and keyboard focus come back too
    QString row = {};
};

struct HistoryFixture : testing::BrowseFixture {
    void verifyAt(const Expected& step) {
        const QByteArray where = step.table ? step.pick.toUtf8() : QByteArray("options");
        if (!step.table) {
            QCOMPARE(visiblePage(), optionsPage());
            QVERIFY(!window->currentSheet());
            QVERIFY(qobject_cast<QRadioButton*>(QApplication::focusWidget()));
            return;
        }
        QVERIFY2(visiblePage() == searchPage(*step.table), where);
        QCOMPARE(pickList(*step.table)->currentText(), step.pick);
        QCOMPARE(pickList(*step.table)->count(), catalogue::entries(*step.table).size());
        QCOMPARE(window->currentSheet()->title, step.pick);
        if (step.listName.isEmpty()) {
            QVERIFY2(QApplication::focusWidget() == pickList(*step.table), where);
            return;
        }
        QListWidget* shown = list(step.listName);
        QVERIFY2(shown->currentItem(), where);
        QCOMPARE(shown->currentItem()->text(), step.row);
        QCOMPARE(QApplication::focusWidget(), shown);
    }

    void goBack() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier); }
    void goForward() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
    }
    bool canGoBack() const { return action("mnuBack")->isEnabled(); }
    bool canGoForward() const { return action("mnuForward")->isEnabled(); }

    // Ctrl+F, the text typed, the keys down to the entry shown as name, and Enter.
    void chooseInFind(const QString& typed, const QString& name) {
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        ui::FindWindow* find = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<ui::FindWindow*>(w); found && found->isVisible())
                find = found;
        QVERIFY(find);
        QVERIFY(QTest::qWaitForWindowActive(find));
        QTest::keyClicks(testing::named<QLineEdit>(find, QStringLiteral("txtFind")), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        auto* entries = testing::named<QTreeWidget>(find, QStringLiteral("lstEntries"));
        for (int i = 0; i < 20 && entries->currentItem()->text(0) != name; ++i)
            QTest::keyClick(entries, Qt::Key_Down);
        QCOMPARE(entries->currentItem()->text(0), name);
        QTest::keyClick(entries, Qt::Key_Return);
        find->close();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Nine steps of all kinds; steps gets where each of them should land, the start first.
    void walk(QList<Expected>& steps) {
        steps = {{std::nullopt, {}}};
        open(Table::Stones);
        steps << Expected{Table::Stones, "Amethyst"};
        // Typing picks as it goes: "T" picks Tiger Eye, "To" Topaz.
        typeInto(pickList(Table::Stones), QStringLiteral("To"));
        steps << Expected{Table::Stones, "Tiger Eye"};
        steps << Expected{Table::Stones, "Topaz", "lstIllness", "Insomnia"};
        follow(QStringLiteral("lstIllness"), QStringLiteral("Insomnia"), Way::Enter);
        steps << Expected{Table::Illnesses, "Insomnia", "lstStone_Illness", "Celestite"};
        follow(QStringLiteral("lstStone_Illness"), QStringLiteral("Celestite"), Way::DoubleClick);
        steps << Expected{Table::Stones, "Celestite"};
        chooseInFind(QStringLiteral("heart"), QStringLiteral("Heart"));
        steps << Expected{Table::Organs, "Heart", "lstStone_Organ", "Ruby"};
        QListWidget* stones = list(QStringLiteral("lstStone_Organ"));
        clickItem(stones, rowOf(stones, QStringLiteral("Ruby")));
        QComboBox* organs = pickList(Table::Organs);
        organs->setFocus();
        QTest::keyClick(organs, Qt::Key_Down);
        steps << Expected{Table::Organs, organs->currentText()};
        clickBack(Table::Organs);
        steps << Expected{std::nullopt, {}};
        clickNext();
        steps << Expected{Table::Organs, "Adrenal Glands"};
        pickList(Table::Organs)->setFocus();
    }
};

} // namespace

class BackForwardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Nine steps by the wizard, links, the Find window and the page's Back button; then Back to
    // the start and Forward to the end, each step as it was left.
    void aWalkThereAndBackAgain() {
        HistoryFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QList<Expected> steps;
        f.walk(steps);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(steps.size(), 10);
        for (qsizetype at = steps.size() - 2; at >= 0; --at) {
            QVERIFY(f.canGoBack());
            f.goBack();
            f.verifyAt(steps[at]);
            QVERIFY(f.canGoForward());
        }
        QVERIFY(!f.canGoBack());
        for (qsizetype at = 1; at < steps.size(); ++at) {
            f.goForward();
            f.verifyAt(steps[at]);
        }
        QVERIFY(!f.canGoForward());
        f.goForward(); // nothing ahead: nothing changes
        f.verifyAt(steps.last());
    }

    void aNewStepClearsForward_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("pick") << "pick";
        QTest::newRow("link") << "link";
        QTest::newRow("Back button") << "Back button";
    }
    void aNewStepClearsForward() {
        QFETCH(QString, how);
        HistoryFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.openAt(Table::Stones, QStringLiteral("Topaz"));
        f.follow(QStringLiteral("lstDiseases"), QStringLiteral("Stress"), Way::Enter);
        f.goBack();
        f.goBack();
        f.verifyAt({Table::Stones, "Amethyst"});
        QVERIFY(f.canGoForward());
        Expected now{Table::Stones, "Ruby"};
        Expected left{Table::Stones, "Amethyst"};
        if (how == QLatin1String("pick")) {
            QComboBox* pick = f.pickList(Table::Stones);
            pick->setCurrentIndex(pick->findText(QStringLiteral("Ruby")));
        } else if (how == QLatin1String("link")) {
            f.follow(QStringLiteral("lstOrgans"), QStringLiteral("Scalp"), Way::DoubleClick);
            now = {Table::Organs, "Scalp"};
            left = {Table::Stones, "Amethyst", "lstOrgans", "Scalp"};
        } else {
            f.clickBack(Table::Stones);
            now = {std::nullopt, {}};
            f.optionsPage()->setFocus();
        }
        QVERIFY(!f.canGoForward());
        f.goForward();
        f.verifyAt(now);
        f.goBack();
        f.verifyAt(left);
        f.goBack();
        f.verifyAt({std::nullopt, {}});
        QVERIFY(!f.canGoBack());
    }

    // Every pick of the arrow keys is a step; the latest hundred are kept.
    void theLatestHundredStepsAreKept() {
        HistoryFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.open(Table::Diseases);
        QComboBox* pick = f.pickList(Table::Diseases);
        QStringList picks = {pick->currentText()}; // after the options page
        pick->setFocus();
        for (int down = 0; down < 90; ++down) {
            QTest::keyClick(pick, Qt::Key_Down);
            picks << pick->currentText();
        }
        for (int up = 0; up < 30; ++up) {
            QTest::keyClick(pick, Qt::Key_Up);
            picks << pick->currentText();
        }
        QCOMPARE(picks.size(), 121); // and the options page: 122 steps
        for (int back = 0; back < 99; ++back)
            f.goBack();
        QVERIFY(!f.canGoBack());
        f.verifyAt({Table::Diseases, picks[121 - 100]});
        f.goBack();
        f.verifyAt({Table::Diseases, picks[121 - 100]});
        for (int forward = 0; forward < 99; ++forward)
            f.goForward();
        QVERIFY(!f.canGoForward());
        f.verifyAt({Table::Diseases, picks.last()});
    }

    // The same steps by the keys, the browser keys, the mouse's buttons and the Go menu.
    void waysToGoBackAndForward_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Alt+Left, Alt+Right") << "Alt";
        QTest::newRow("Back and Forward keys") << "browser keys";
        QTest::newRow("mouse buttons over a list's row") << "mouse on list";
        QTest::newRow("mouse buttons over the page") << "mouse on page";
        QTest::newRow("Go menu") << "menu";
    }
    void waysToGoBackAndForward() {
        QFETCH(QString, way);
        HistoryFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.openAt(Table::Stones, QStringLiteral("Topaz"));
        f.follow(QStringLiteral("lstIllness"), QStringLiteral("Insomnia"), Way::DoubleClick);
        QListWidget* stones = f.list(QStringLiteral("lstStone_Illness"));
        QCOMPARE(stones->count(), 2);
        const auto step = [&](bool back) {
            if (way == QLatin1String("Alt"))
                back ? f.goBack() : f.goForward();
            else if (way == QLatin1String("browser keys"))
                QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Back : Qt::Key_Forward);
            else if (way == QLatin1String("menu"))
                chooseFromGoMenu(f.window.get(), back ? Qt::Key_B : Qt::Key_F);
            else
                pressMouseButton(f, way, back ? Qt::BackButton : Qt::ForwardButton);
        };
        step(true);
        f.verifyAt({Table::Stones, "Topaz", "lstIllness", "Insomnia"});
        step(true);
        f.verifyAt({Table::Stones, "Amethyst"});
        step(false);
        f.verifyAt({Table::Stones, "Topaz", "lstIllness", "Insomnia"});
        step(false);
        f.verifyAt({Table::Illnesses, "Insomnia"});
        // The presses over the lists selected nothing and took no keyboard on their way.
        QCOMPARE(stones->currentRow(), 0);
        QCOMPARE(stones->currentItem()->text(), QStringLiteral("Topaz"));
    }

    // Back and Forward are there only when there is a step to take, with their keys shown.
    void goMenuOffersOnlyTheStepsThere() {
        HistoryFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QStringList go;
        for (const QAction* a : f.get<QMenu>(QStringLiteral("mnuGo"))->actions())
            go << a->objectName() + QLatin1Char(' ') + a->text() + QLatin1Char(' ') +
                      a->shortcut().toString(QKeySequence::NativeText);
        QCOMPARE(go, (QStringList{"mnuBack &Back Alt+Left", "mnuForward &Forward Alt+Right"}));
        QCOMPARE(f.get<QMenu>(QStringLiteral("mnuGo"))->title(), QStringLiteral("&Go"));
        const auto offered = [&] { return std::pair{f.canGoBack(), f.canGoForward()}; };
        QCOMPARE(offered(), std::pair(false, false));
        f.open(Table::Organs);
        QCOMPARE(offered(), std::pair(true, false));
        f.goBack();
        QCOMPARE(offered(), std::pair(false, true));
        f.goForward();
        QCOMPARE(offered(), std::pair(true, false));
        f.goBack();
        // Chosen while off, they do nothing.
        chooseFromGoMenu(f.window.get(), Qt::Key_B);
        QCOMPARE(f.visiblePage(), f.optionsPage());
        f.chooseOption(Table::Diseases);
        f.clickNext(); // a new step: nothing ahead any more
        QCOMPARE(offered(), std::pair(true, false));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(f.visiblePage(), f.searchPage(Table::Diseases));
    }

private:
    static void chooseFromGoMenu(QWidget* window, Qt::Key entryKey) {
        QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY2(popup, "the Go menu did not open");
        QTest::keyClick(popup, entryKey);
        if (QApplication::activePopupWidget()) // the entry was off: the menu stays open
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // A press and release of the button through the window system, as a mouse's arrives: over
    // a row of a list of the page in front, or over the middle of the page.
    static void pressMouseButton(HistoryFixture& f, const QString& way, Qt::MouseButton button) {
        QWidget* page = f.visiblePage();
        QPoint at = page->mapTo(f.window.get(), page->rect().center());
        if (auto* list = page->findChild<QListWidget*>();
            list && way == QLatin1String("mouse on list")) {
            QListWidgetItem* row = list->item(list->count() - 1);
            list->scrollToItem(row);
            at = list->viewport()->mapTo(f.window.get(), list->visualItemRect(row).center());
        }
        QTest::mouseClick(f.window->windowHandle(), button, {}, at);
    }
};

QTEST_MAIN(BackForwardTest)
#include "tst_back_forward.moc"
