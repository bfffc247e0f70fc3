// The menu bar, the link labels and the About window they lead to.

#include "MainWindowFixture.h"
#include "ui/dialogs/AboutWindow.h"

#include "QuarvelConfig.h"

#include <QMenu>
#include <QMenuBar>

using namespace quarvel;
using testing::MainWindowFixture;
using testing::named;

namespace {

// Opens a menu of the bar with its access key and chooses an entry with its own.
void chooseFromMenu(QWidget* window, Qt::Key menuKey, Qt::Key entryKey) {
    // Alt with the menu's access key opens that menu as the active popup. QVERIFY2 fails the test
    // and returns from this helper only, so the caller keeps running.
    QTest::keyClick(window, menuKey, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY2(popup, "the menu did not open");
    // The entry's key goes to the open popup, because the menu takes the keyboard while it is
    // open.
    QTest::keyClick(popup, entryKey);
}

// Polls for up to 5000 ms until some modal widget is active. It returns that widget, or nullptr on
// timeout, because the active modal widget is read again after the wait.
QWidget* waitForModal() {
    static_cast<void>(
        QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000));
    return QApplication::activeModalWidget();
}

} // namespace

class MenusTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row holds a Help menu access key, an entry key and the one address that entry must
    // open. The keys are stored as int and turned back into Qt::Key when used.
    void menuCommandsOpenTheirPages_data() {
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("entryKey");
        QTest::addColumn<QString>("address");
        // The address is built by joining adjacent string literals at compile time, so
        // QUARVEL_MAIN_HOST must expand to a string literal.
        QTest::newRow("Online Help") << int(Qt::Key_H) << int(Qt::Key_O)
                                     << "http://" QUARVEL_MAIN_HOST "/quarvel/quarvel-help.html";
        QTest::newRow("Visit Us Online")
            << int(Qt::Key_H) << int(Qt::Key_V) << "http://" QUARVEL_MAIN_HOST;
        QTest::newRow("Check for Software Update")
            << int(Qt::Key_H) << int(Qt::Key_U)
            << "http://" QUARVEL_MAIN_HOST "/quarvel/download-quarvel.html";
    }
    void menuCommandsOpenTheirPages() {
        QFETCH(int, menuKey);
        QFETCH(int, entryKey);
        QFETCH(QString, address);
        MainWindowFixture f;
        chooseFromMenu(f.window.get(), Qt::Key(menuKey), Qt::Key(entryKey));
        // Comparing whole lists means exactly one page was opened: no repeat and no extra address.
        QCOMPARE(f.fakes.browser.opened, QStringList{address});
        // A Help command opens a browser page but leaves the main page in front.
        QCOMPARE(f.visiblePage(), f.page(QStringLiteral("picMain")));
    }

    void donateIsACommandOfTheBar() {
        MainWindowFixture f;
        QMenuBar* bar = f.window->menuBar();
        // Donate is an action placed directly on the bar, not a menu, so one click at the centre
        // of its place opens its page.
        QTest::mouseClick(
            bar, Qt::LeftButton, {},
            bar->actionGeometry(f.get<QAction>(QStringLiteral("mnuDonate"))).center());
        QCOMPARE(f.fakes.browser.opened, QStringList{"http://" QUARVEL_HELP_HOST "/donate.html"});
    }

    void makeMoneyCannotBeChosen() {
        MainWindowFixture f;
        QMenuBar* bar = f.window->menuBar();
        QAction* makeMoney = f.get<QAction>(QStringLiteral("mnuMakeMoney"));
        // The text is checked before the click, so a renamed or moved item fails here rather than
        // passing silently below.
        QCOMPARE(makeMoney->text(), QStringLiteral("Make Money &Online"));
        QVERIFY(!makeMoney->isEnabled());
        // Clicking a disabled action on the bar must open nothing.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(makeMoney).center());
        QVERIFY(f.fakes.browser.opened.isEmpty());
    }

    void barAndHelpMenuInOrder() {
        MainWindowFixture f;
        QStringList bar;
        for (const QAction* a : f.window->menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar,
                 (QStringList{"&File", "&Edit", "&Go", "&Help", "&Donate", "Make Money &Online"}));
        QStringList help;
        for (const QAction* a : f.get<QMenu>(QStringLiteral("mnuHelp"))->actions())
            help << (a->isSeparator() ? a->objectName() : a->text());
        QCOMPARE(help, (QStringList{"&Online Help", "&Visit Us Online", "mnuSep1",
                                    "Check for Software &Update", "mnuSep2", "&About Software"}));
        QStringList file;
        for (const QAction* a : f.get<QMenu>(QStringLiteral("mnuFile"))->actions())
            file << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(file, (QStringList{"&Find...", "&Print...", "Print Pre&view...", "Save as P&DF...",
                                    "-", "E&xit"}));
        QStringList edit;
        for (const QAction* a : f.get<QMenu>(QStringLiteral("mnuEdit"))->actions())
            edit << a->text();
        QCOMPARE(edit, QStringList{"&Copy"});
        // Find, Print, Copy, Back and Forward are the commands with a shortcut; none has a check
        // mark.
        const QMap<QString, QKeySequence> shortcuts = {
            {"mnuFind", QKeySequence(Qt::CTRL | Qt::Key_F)},
            {"mnuPrint", QKeySequence(QKeySequence::Print)},
            {"mnuCopy", QKeySequence(QKeySequence::Copy)},
            {"mnuBack", QKeySequence(Qt::ALT | Qt::Key_Left)},
            {"mnuForward", QKeySequence(Qt::ALT | Qt::Key_Right)}};
        // This walks every QAction under the window, menu entries included. QMap::value gives an
        // empty QKeySequence for names not in the map, so an action such as mnuExit must have no
        // shortcut at all.
        for (const QAction* a : f.window->findChildren<QAction*>()) {
            QCOMPARE(a->shortcut(), shortcuts.value(a->objectName()));
            QVERIFY(!a->isCheckable());
        }
    }

    void linkLabelsOpenTheirPages_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("address");
        QTest::newRow("forum") << "Label14"
                               << "http://" QUARVEL_MAIN_HOST;
        QTest::newRow("full brand") << "lblFullBrand"
                                    << "http://" QUARVEL_HELP_HOST "/fully-branded.html";
        QTest::newRow("co-brand") << "lblCobrand"
                                  << "http://" QUARVEL_HELP_HOST "/co-brand.html";
    }
    void linkLabelsOpenTheirPages() {
        QFETCH(QString, label);
        QFETCH(QString, address);
        MainWindowFixture f;
        QLabel* link = f.label(label);
        // lblFullBrand is visible only once the FullBrand promotion is brought to the front. The
        // other labels must already be visible when the window opens.
        if (label == QLatin1String("lblFullBrand"))
            f.window->bringToFront(ui::MainWindow::Promotion::FullBrand);
        QVERIFY(link->isVisible());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->font().bold() && link->font().underline());
        // Through the window system, as a user's click arrives; clicking twice opens it twice.
        const QPoint at = link->mapTo(f.window.get(), link->rect().center());
        QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(f.fakes.browser.opened, (QStringList{address, address}));
        // A keyboard user reaches it with Tab and follows it with Space.
        QCOMPARE(link->focusPolicy(), Qt::TabFocus);
        // Space on the label counts as a third opening: the two clicks plus this key make the 3
        // checked next.
        QTest::keyClick(link, Qt::Key_Space);
        QCOMPARE(f.fakes.browser.opened.size(), 3);
    }

    // The expected texts keep their runs of two and four spaces, so any change to the spacing
    // fails this test.
    void labelTextsAsWritten() {
        MainWindowFixture f;
        QCOMPARE(f.label(QStringLiteral("Label14"))->text(),
                 QStringLiteral("The Most Popular Online Orvanta Discussion Forum. Click Here To "
                                "Visit " QUARVEL_MAIN_HOST " Now."));
        QCOMPARE(
            f.label(QStringLiteral("lblCobrand"))->text(),
            QStringLiteral("Co-brand this software for your site.  Increase loyalty and "
                           "traffic to your site. Put your site's name &  link here. See "
                           "\"Help\" for details.    Click Here for more info on co-branding."));
    }

    void aboutWindowLinksAndWaysToClose_data() {
        QTest::addColumn<int>("closeKey"); // 0: click OK
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void aboutWindowLinksAndWaysToClose() {
        QFETCH(int, closeKey);
        MainWindowFixture f;
        bool checked = false;
        // The check is queued before the menu command because choosing About blocks until the
        // dialog closes. A zero-delay timer runs this lambda inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<ui::AboutWindow*>(waitForModal());
            // A failed check returns from the lambda only. The dialog is then rejected by the
            // guard, and checked stays false, so the test fails at the check after the menu
            // command.
            QVERIFY(about);
            // Whatever fails below, the dialog must not stay open and hang the test.
            auto closeAnyway = qScopeGuard([about] { about->reject(); });
            QCOMPARE(about->windowTitle(), QStringLiteral(QUARVEL_TITLE));
            QLabel* homePage = named<QLabel>(about, QStringLiteral("lblHomePage"));
            QLabel* cobrand = named<QLabel>(about, QStringLiteral("lblCobrand"));
            QCOMPARE(homePage->text(),
                     QStringLiteral("Click here to visit http://" QUARVEL_MAIN_HOST));
            // The About window's lblCobrand opens fully-branded.html, not the co-brand page of the
            // main window's label of the same name.
            QTest::mouseClick(homePage, Qt::LeftButton);
            QTest::mouseClick(cobrand, Qt::LeftButton);
            QVERIFY(about->isVisible()); // links leave it open
            // The main window takes no input meanwhile: a click through the window system is
            // held back.
            QLabel* forum = f.label(QStringLiteral("Label14"));
            QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, {},
                              forum->mapTo(f.window.get(), forum->rect().center()));
            // Two is the number of About links clicked; the forum click must have added nothing.
            QCOMPARE(f.fakes.browser.opened.size(), 2);
            checked = true;
            // The guard is dismissed so that each row closes the dialog in its own way instead of
            // through reject().
            closeAnyway.dismiss();
            if (closeKey == 0)
                QTest::mouseClick(named<QPushButton>(about, QStringLiteral("cmdOK")),
                                  Qt::LeftButton);
            else
                QTest::keyClick(cobrand, Qt::Key(closeKey));
        });
        chooseFromMenu(f.window.get(), Qt::Key_H, Qt::Key_A);
        // checked shows the queued checks ran to their end before the dialog closed.
        QVERIFY(checked);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(f.fakes.browser.opened,
                 (QStringList{"http://" QUARVEL_MAIN_HOST,
                              "http://" QUARVEL_HELP_HOST "/fully-branded.html"}));
    }

    void exitClosesTheWindow() {
        MainWindowFixture f;
        int unloads = 0;
        // The window must emit unloaded exactly once when Exit is chosen.
        QObject::connect(f.window.get(), &ui::MainWindow::unloaded, [&] { ++unloads; });
        chooseFromMenu(f.window.get(), Qt::Key_F, Qt::Key_X);
        QCOMPARE(unloads, 1);
        QVERIFY(!f.window->isVisible());
    }

    void everyControlHasANameToSpeak() {
        MainWindowFixture f;
        for (QWidget* w : f.window->findChildren<QWidget*>()) {
            // Hidden widgets, widgets that never take focus, the menu bar and unnamed widgets are
            // skipped. Every other widget must be announceable.
            if (!w->isVisibleTo(f.window.get()) || w->focusPolicy() == Qt::NoFocus ||
                qobject_cast<QMenuBar*>(w) || !w->objectName().size())
                continue;
            // The accessible name comes first; otherwise the "text" property is used. A widget
            // without that property yields an empty string and fails.
            const QString spoken = w->accessibleName().isEmpty() ? w->property("text").toString()
                                                                 : w->accessibleName();
            // The failure message names the widget that has nothing to speak.
            QVERIFY2(!spoken.isEmpty(), qPrintable(w->objectName()));
        }
    }
};

// QTEST_MAIN runs each private slot as a test, feeding every slot the rows of its matching _data
// slot.
QTEST_MAIN(MenusTest)
#include "tst_menus.moc"
