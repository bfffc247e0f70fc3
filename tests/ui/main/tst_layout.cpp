// The fixed layout at 96 dpi with the stand-in for Verdana: no text is cut off anywhere.

#include "MainWindowFixture.h"
#include "catalogue/Catalogue.h"
#include "ui/dialogs/AboutWindow.h"
#include "ui/common/Colours.h"

#include "QuarvelConfig.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QMenuBar>

using namespace quarvel;
using testing::MainWindowFixture;
using testing::named;

namespace {

// What the user sees now: the page and the promotion in front.
void verifyNothingClipped(QWidget* window) {
    // Every label under the window is walked, hidden ones included; the next test narrows this to
    // what is actually shown.
    for (auto* label : window->findChildren<QLabel*>()) {
        // Empty labels, picture labels and labels not visible relative to the window are skipped,
        // so the pages covered by the one in front are never measured.
        if (label->text().isEmpty() || !label->pixmap().isNull() || !label->isVisibleTo(window))
            continue;
        // The failure message names the label, falling back to its first 30 characters of text
        // when it has no object name.
        const QString name =
            label->objectName().isEmpty() ? label->text().left(30) : label->objectName();
        // A word-wrapped label fits if the height it needs at its current width is no more than
        // its height; any other label must fit its size hint in both width and height.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
        else
            QVERIFY2(label->sizeHint().width() <= label->width() &&
                         label->sizeHint().height() <= label->height(),
                     qPrintable(name));
        // Inside the window's client area (a rule may run past the edge; a label may not).
        const QRect inWindow(label->mapTo(window, QPoint(0, 0)), label->size());
        // window->rect() starts at 0,0, so the label's rectangle is mapped into the same window
        // coordinates before the containment test.
        QVERIFY2(window->rect().contains(inWindow), qPrintable(name));
    }
    // Radio buttons and check boxes are measured here too, not just push buttons.
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window))
            continue;
        // A push button's size hint has a style minimum; what matters is its caption.
        const int needed = qobject_cast<QPushButton*>(button)
                               ? button->fontMetrics().horizontalAdvance(
                                     QString(button->text()).remove(QLatin1Char('&'))) +
                                     12
                               : button->sizeHint().width();
        // For a push button, needed is the caption's width with the '&' access-key marker removed,
        // plus 12 pixels: "&Next" is measured as "Next". Other buttons use their whole size-hint
        // width.
        QVERIFY2(needed <= button->width(), qPrintable(button->text()));
    }
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mainWindowGeometry() {
        MainWindowFixture f;
        // The central widget has a fixed size, and every rectangle below is in its coordinates.
        QCOMPARE(f.window->centralWidget()->size(), QSize(589, 513));
        QCOMPARE(f.window->windowTitle(), QStringLiteral(QUARVEL_TITLE));
        // The page stack sits at 3,128; each page fills it from 0,0 at the same 583 by 267.
        QCOMPARE(f.get<QWidget>(QStringLiteral("pages"))->geometry(), QRect(3, 128, 583, 267));
        for (const char* page : {"picMain", "picSearchByStone", "picSearchByOrgan",
                                 "picSearchByIllness", "picSearchByDisease"})
            QCOMPARE(f.page(QString::fromLatin1(page))->geometry(), QRect(0, 0, 583, 267));
        // The promotion box runs from y 456 for 57 pixels, ending at 513, the bottom of the
        // central widget.
        QCOMPARE(f.get<QWidget>(QStringLiteral("fraFullBrand"))->geometry(),
                 QRect(3, 456, 583, 57));
        // Both promotions fill the same rectangle of the box when in front.
        for (const auto promotion :
             {ui::MainWindow::Promotion::FullBrand, ui::MainWindow::Promotion::CoBrand}) {
            // Each promotion is brought to front in turn, so both labels are measured while they
            // are actually shown.
            f.window->bringToFront(promotion);
            QLabel* label = f.label(promotion == ui::MainWindow::Promotion::CoBrand
                                        ? QStringLiteral("lblCobrand")
                                        : QStringLiteral("lblFullBrand"));
            // The test waits until the label is visible before its position is taken.
            QTRY_VERIFY(label->isVisible());
            // The expected rectangle is inset 8,11 in the box: 8 + 567 + 8 = 583, the box width,
            // and 11 + 41 = 52 fits within 57.
            QCOMPARE(QRect(label->mapTo(f.window->centralWidget(), QPoint()), label->size()),
                     QRect(3 + 8, 456 + 11, 567, 41));
        }
    }

    void fixedTextsFit() {
        MainWindowFixture f;
        // Every page's texts, each checked while it is the one in front.
        verifyNothingClipped(f.window->centralWidget());
        for (const ui::Search& search : ui::kSearches) {
            f.open(search.table);
            verifyNothingClipped(f.window->centralWidget());
            // Back returns to the options page, so each open starts from the same place.
            f.clickBack(search.table);
        }
        // The checks above saw only the promotion that was already in front; FullBrand is brought
        // forward so its label is checked too.
        f.window->bringToFront(ui::MainWindow::Promotion::FullBrand);
        verifyNothingClipped(f.window->centralWidget());
        const QMenuBar* bar = f.window->menuBar();
        QVERIFY(bar->sizeHint().width() <= f.window->width());
    }

    // The ailment pages show descriptions in a fixed label: the longest must still fit.
    void everyDescriptionFitsItsLabel() {
        MainWindowFixture f;
        QLabel* description = f.label(QStringLiteral("lblOrgans"));
        for (const QString& stone : catalogue::entries(catalogue::Table::Stones)) {
            description->setText(catalogue::stoneProfile(stone)->description);
            QVERIFY2(description->heightForWidth(description->width()) <= description->height(),
                     qPrintable(stone));
        }
    }

    // On a light window the program's own colours stand as they are; on a dark desktop theme
    // every text must still stand out from its background.
    void coloursOnLightAndDarkThemes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void coloursOnLightAndDarkThemes() {
        QFETCH(bool, dark);
        // The scope guard restores the saved palette even when a check returns early, so later
        // tests see the original colours.
        const QPalette saved = QApplication::palette();
        auto restore = qScopeGuard([&] { QApplication::setPalette(saved); });
        if (dark) {
            QPalette palette;
            palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
            palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
            palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
            palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
            palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
            palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
            // The dark palette is set before the windows are built, so they take it on creation.
            QApplication::setPalette(palette);
        }
        MainWindowFixture f;
        testing::FakeServices fakes;
        ui::AboutWindow about(fakes.services);
        for (QWidget* window :
             {static_cast<QWidget*>(f.window.get()), static_cast<QWidget*>(&about)})
            for (auto* label : window->findChildren<QLabel*>()) {
                // Contrast is checked only in the dark row; the light row instead checks that
                // lblFullBrand keeps its blue of 0,0,255.
                if (label->text().isEmpty() || !dark)
                    continue;
                const QPalette p = label->palette();
                QVERIFY2(ui::contrastRatio(p.color(QPalette::WindowText),
                                           p.color(QPalette::Window)) >= 4.5,
                         qPrintable(label->text().left(40)));
            }
        if (!dark)
            QCOMPARE(f.label(QStringLiteral("lblFullBrand"))->palette().color(QPalette::WindowText),
                     QColor(0, 0, 255));
    }

    void aboutWindowFits() {
        testing::FakeServices fakes;
        ui::AboutWindow about(fakes.services);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // The About window has a fixed size; its texts are then checked as on the main window.
        QCOMPARE(about.size(), QSize(474, 308));
        verifyNothingClipped(&about);
        auto* ok = named<QPushButton>(&about, QStringLiteral("cmdOK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(named<QLabel>(&about, QStringLiteral("picIcon"))->pixmap().size(), QSize(32, 32));
        QCOMPARE(about.windowIcon().availableSizes().size(), 5);
        QCOMPARE(about.focusWidget(), ok);
    }
};

// Unlike the history test, this uses QTEST_MAIN, which creates the application object that widgets
// need.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
