// The Find window driven with the keys: what it lists as the user types, and how a chosen entry
// or stone shows in the main window exactly as its own search would show it.

#include "MainWindowFixture.h"
#include "catalogue/Catalogue.h"
#include "ui/dialogs/FindWindow.h"
#include "ui/common/Colours.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

using namespace quarvel;
using testing::MainWindowFixture;
using testing::named;

namespace {

// Adds the Find window's parts to the main-window fixture. The pointers stay null until openFind
// and point into the Find window, which the fixture does not delete.
struct FindFixture : MainWindowFixture {
    ui::FindWindow* find = nullptr;
    QLineEdit* field = nullptr;
    QTreeWidget* entries = nullptr;
    QTreeWidget* stones = nullptr;

    // Opens the Find window the way a user does: Ctrl+F in the main window.
    void openFind() {
        // The shortcut goes to the main window, which opens or reuses the Find window.
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        find = findWindow();
        QVERIFY(find);
        QVERIFY(QTest::qWaitForWindowActive(find));
        field = named<QLineEdit>(find, QStringLiteral("txtFind"));
        entries = named<QTreeWidget>(find, QStringLiteral("lstEntries"));
        stones = named<QTreeWidget>(find, QStringLiteral("lstStones"));
    }
    // Returns the first visible FindWindow among the top-level widgets. Hidden ones are skipped,
    // so a closed window is not returned, and the result is null if none is visible.
    static ui::FindWindow* findWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<ui::FindWindow*>(w); found && found->isVisible())
                return found;
        return nullptr;
    }
    // Types over whatever the field holds.
    void type(const QString& text) {
        // Clearing by key events rather than setText makes the window react exactly as it does to
        // a user. An empty text therefore only clears the field.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // The groups and their entries as "term: entry (kind), ...".
    QStringList listedEntries() const {
        // Column 0 holds the entry and column 1 its kind. A group with one child gives a line such
        // as "\"headaches\": Headaches (Physical disease)".
        QStringList out;
        for (int g = 0; g < entries->topLevelItemCount(); ++g) {
            const QTreeWidgetItem* group = entries->topLevelItem(g);
            QStringList items;
            for (int i = 0; i < group->childCount(); ++i)
                items << group->child(i)->text(0) + QStringLiteral(" (") +
                             group->child(i)->text(1) + QLatin1Char(')');
            out << group->text(0) + QStringLiteral(": ") + items.join(QStringLiteral(", "));
        }
        return out;
    }
    // Three columns joined with '|', for example "Topaz|2 terms|Insomnia; Anxiety".
    QStringList listedStones() const {
        QStringList out;
        for (int r = 0; r < stones->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* row = stones->topLevelItem(r);
            out << row->text(0) + QLatin1Char('|') + row->text(1) + QLatin1Char('|') + row->text(2);
        }
        return out;
    }
    // Looks the note label up afresh on each call.
    QString note() const { return named<QLabel>(find, QStringLiteral("lblNote"))->text(); }
};

} // namespace

class FindWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileMenuOffersIt() {
        MainWindowFixture f;
        QStringList file;
        // Joins each action's text and shortcut with a space. An action without a shortcut ends in
        // a blank, and the separator becomes the single " ".
        for (const QAction* a : f.get<QMenu>(QStringLiteral("mnuFile"))->actions())
            file << a->text() + QLatin1Char(' ') + a->shortcut().toString();
        QCOMPARE(file, (QStringList{"&Find... Ctrl+F", "&Print... Ctrl+P", "Print Pre&view... ",
                                    "Save as P&DF... ", " ", "E&xit "}));
    }

    // One window, not modal, reused: the main window still takes clicks while it is open.
    void oneWindowReused() {
        FindFixture f;
        f.openFind();
        // Neither the Find window nor any other modal widget blocks the main window.
        QVERIFY(!f.find->isModal() && !QApplication::activeModalWidget());
        f.type(QStringLiteral("ruby"));
        f.find->close();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        ui::FindWindow* first = f.find;
        f.openFind();
        // Reopening returns the same object with the typed text still in place.
        QCOMPARE(f.find, first);
        QCOMPARE(f.field->text(), QStringLiteral("ruby"));
        QCOMPARE(f.field->accessibleName(), QStringLiteral("Find"));
        QCOMPARE(f.entries->accessibleName(), QStringLiteral("Entries"));
        QCOMPARE(f.stones->accessibleName(), QStringLiteral("Stones"));
    }

    void listsFollowTheTyping() {
        FindFixture f;
        f.openFind();
        // The terms are comma-separated. Each one makes its own group and the stones follow each
        // entry.
        f.type(QStringLiteral("insomnia, headaches"));
        QCOMPARE(f.listedEntries(),
                 (QStringList{"\"insomnia\": Cures Insomnia (Mental illness), Insomnia (Mental "
                              "illness), Removes Insomnia (Mental illness)",
                              "\"headaches\": Head Aches (Physical disease), Headaches (Physical "
                              "disease)"}));
        QCOMPARE(
            f.listedStones(),
            (QStringList{"Amethyst|1 term|Head Aches", "Emerald|1 term|Cures Insomnia",
                         "Turquoise|1 term|Headaches", "Topaz|1 term|Insomnia",
                         "Lapis Lazuli|1 term|Removes Insomnia", "Celestite|1 term|Insomnia"}));
        QVERIFY(f.note().isEmpty());

        // One more term: the stones that serve two of them come first.
        QTest::keyClicks(f.field, QStringLiteral(", anxiety"));
        QCOMPARE(f.listedStones().mid(0, 2),
                 (QStringList{"Topaz|2 terms|Insomnia; Anxiety",
                              "Lapis Lazuli|2 terms|Removes Insomnia; Removes Anxiety"}));

        // A slip is found and said; a term that finds nothing is said too.
        f.type(QStringLiteral("insomina, zzz"));
        // The misspelt term still finds the same three entries that "insomnia" does.
        QCOMPARE(f.entries->topLevelItem(0)->childCount(), 3);
        QVERIFY(f.note().contains(QLatin1String("\"insomina\"")));
        QVERIFY(f.note().contains(QLatin1String("typing slip")));
        QVERIFY(f.note().contains(QLatin1String("Nothing matches \"zzz\"")));
        // An empty field empties both lists.
        f.type(QString());
        QCOMPARE(f.entries->topLevelItemCount(), 0);
        QCOMPARE(f.stones->topLevelItemCount(), 0);
    }

    // Type, move with the keys, Enter: the main window shows the entry as its own search would.
    void enterShowsTheEntryInTheMainWindow() {
        FindFixture f;
        // The Stones page is put in front first, so the test shows that the entry still reaches
        // the illness page.
        f.open(catalogue::Table::Stones); // whatever page is in front, the entry is shown through
                                          // the options page
        f.openFind();
        f.type(QStringLiteral("insomnia"));
        // Down in the field moves the focus into the entries, onto the first one.
        QTest::keyClick(f.field, Qt::Key_Down);
        QVERIFY(f.entries->hasFocus());
        QCOMPARE(f.entries->currentItem()->text(0), QStringLiteral("Cures Insomnia"));
        // Two more steps pass Insomnia and land on Removes Insomnia, following the order listed
        // earlier.
        QTest::keyClick(f.entries, Qt::Key_Down);
        QTest::keyClick(f.entries, Qt::Key_Down);
        QCOMPARE(f.entries->currentItem()->text(0), QStringLiteral("Removes Insomnia"));
        QTest::keyClick(f.entries, Qt::Key_Return);

        QCOMPARE(f.visiblePage(), f.page(QStringLiteral("picSearchByIllness")));
        QVERIFY(f.option(catalogue::Table::Illnesses)->isChecked());
        QComboBox* pick = f.combo(QStringLiteral("cboIllness"));
        QCOMPARE(pick->count(), 66);
        QCOMPARE(pick->currentText(), QStringLiteral("Removes Insomnia"));
        QCOMPARE(MainWindowFixture::entries(f.list(QStringLiteral("lstStone_Illness"))),
                 QStringList{QStringLiteral("Lapis Lazuli")});
        QCOMPARE(f.label(QStringLiteral("lblIllness"))->text(),
                 catalogue::stoneProfile(u"Lapis Lazuli")->description);
        QCOMPARE(f.combo(QStringLiteral("cboStone"))->count(), 0); // Back emptied it
        QVERIFY(f.fakes.messages.shown.isEmpty());
    }

    void aStoneOfTheRankingShowsOnTheStonePage() {
        FindFixture f;
        f.openFind();
        f.type(QStringLiteral("headaches"));
        // Tab twice goes from the field to the entries and then to the stones, matching the order
        // checked in keyboardReachesEverything.
        QTest::keyClick(f.field, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(f.stones->hasFocus());
        f.stones->setCurrentItem(f.stones->topLevelItem(1));
        QCOMPARE(f.stones->currentItem()->text(0), QStringLiteral("Turquoise"));
        // The keypad Enter works here as Return did in the entries list.
        QTest::keyClick(f.stones, Qt::Key_Enter);
        QCOMPARE(f.visiblePage(), f.page(QStringLiteral("picSearchByStone")));
        QCOMPARE(f.combo(QStringLiteral("cboStone"))->currentText(), QStringLiteral("Turquoise"));
        QCOMPARE(f.stoneDescription()->toPlainText(),
                 catalogue::stoneProfile(u"Turquoise")->description);
        QCOMPARE(MainWindowFixture::entries(f.list(QStringLiteral("lstOrgans"))),
                 (QStringList{"Thymus", "Shoulders"}));
    }

    void doubleClickShowsAnOrgan() {
        FindFixture f;
        f.openFind();
        f.type(QStringLiteral("heart"));
        QTreeWidgetItem* heart = nullptr;
        // Searches the first group for the Heart child, since its row position is not fixed by
        // this test.
        for (int i = 0; i < f.entries->topLevelItem(0)->childCount(); ++i)
            if (f.entries->topLevelItem(0)->child(i)->text(0) == QLatin1String("Heart"))
                heart = f.entries->topLevelItem(0)->child(i);
        QVERIFY(heart);
        // Scrolling first makes visualItemRect give a rectangle on screen. The mouse events go to
        // the viewport, where the view receives mouse input.
        f.entries->scrollToItem(heart);
        const QRect rect = f.entries->visualItemRect(heart);
        // A real double click: a click, then the second press that makes it double.
        QTest::mouseClick(f.entries->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(f.entries->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(f.visiblePage(), f.page(QStringLiteral("picSearchByOrgan")));
        QCOMPARE(f.combo(QStringLiteral("cboOrgans"))->currentText(), QStringLiteral("Heart"));
        QCOMPARE(f.list(QStringLiteral("lstStone_Organ"))->count(), 9);
        QCOMPARE(f.list(QStringLiteral("lstStone_Organ"))->currentItem()->text(),
                 QStringLiteral("Rose Quartz"));
    }

    // The keyboard reaches every control, in order, and Escape closes the window.
    void keyboardReachesEverything() {
        FindFixture f;
        f.openFind();
        QVERIFY(f.field->hasFocus());
        QStringList visited;
        // Seven Tabs visit the seven controls once each and wrap back to the field.
        for (int i = 0; i < 7; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, (QStringList{"txtFind", "lstEntries", "lstStones", "cmdPrint",
                                       "cmdPreview", "cmdSavePdf", "cmdClose"}));
        QCOMPARE(QApplication::focusWidget(), f.field);
        QTest::keyClick(f.field, Qt::Key_Escape);
        QVERIFY(!f.find->isVisible());
    }

    // The program's own text colours stand out on a dark desktop theme here too.
    void readableOnADarkTheme() {
        const QPalette saved = QApplication::palette();
        // The scope guard puts the saved palette back even when a QVERIFY returns early.
        auto restore = qScopeGuard([&] { QApplication::setPalette(saved); });
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        QApplication::setPalette(dark);
        testing::FakeServices fakes;
        // Built directly with its own fakes and never shown. Only its palettes and font are read.
        ui::FindWindow find(fakes.services);
        for (auto* label : find.findChildren<QLabel*>()) {
            const QPalette p = label->palette();
            // Every label's text colour against its background must reach a contrast ratio of at
            // least 4.5.
            QVERIFY2(ui::contrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window)) >=
                         4.5,
                     qPrintable(label->objectName()));
        }
        QCOMPARE(find.font().family(), QStringLiteral("Verdana"));
    }
};

// QTEST_MAIN supplies main() with an application object, and the moc include serves the Q_OBJECT
// class declared in this file.
QTEST_MAIN(FindWindowTest)
#include "tst_find_window.moc"
