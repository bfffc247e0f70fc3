// The fixed layout at 96 dpi with the stand-in for Verdana: no text is cut off anywhere.

#include "MainWindowFixture.h"
#include "catalogue/Catalogue.h"
#include "ui/aux/frmAbout.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QMenuBar>

using namespace quarvel;
using testing::MainWindowFixture;

namespace {

void verifyNothingClipped(QWidget* window) {
    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QString name =
            label->objectName().isEmpty() ? label->text().left(30) : label->objectName();
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
        else
            QVERIFY2(label->sizeHint().width() <= label->width() &&
                         label->sizeHint().height() <= label->height(),
                     qPrintable(name));
        // Inside the window's client area (a rule may run past the edge; a label may not).
        const QRect inWindow(label->mapTo(window, QPoint(0, 0)), label->size());
        QVERIFY2(window->rect().contains(inWindow), qPrintable(name));
    }
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        // A push button's size hint has a style minimum; what matters is its caption.
        const int needed = qobject_cast<QPushButton*>(button)
                               ? button->fontMetrics().horizontalAdvance(
                                     QString(button->text()).remove(QLatin1Char('&'))) +
                                     12
                               : button->sizeHint().width();
        QVERIFY2(needed <= button->width(), qPrintable(button->text()));
    }
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mainWindowGeometry() {
        MainWindowFixture f;
        QCOMPARE(f.window->centralWidget()->size(), QSize(589, 513));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Quarvel v1.65"));
        const QWidget* area = f.window->picMain->parentWidget();
        QCOMPARE(area->geometry(), QRect(3, 128, 583, 267));
        for (QWidget* page :
             {f.window->picMain, f.window->picSearchByStone, f.window->picSearchByOrgan,
              f.window->picSearchByIllness, f.window->picSearchByDisease})
            QCOMPARE(page->geometry(), QRect(0, 0, 583, 267));
        QCOMPARE(f.window->fraFullBrand->geometry(), QRect(3, 456, 583, 57));
        QCOMPARE(f.window->lblCobrand->geometry(), f.window->lblFullBrand->geometry());
    }

    void fixedTextsFit() {
        MainWindowFixture f;
        verifyNothingClipped(f.window->centralWidget());
        const QMenuBar* bar = f.window->menuBar();
        QVERIFY(bar->sizeHint().width() <= f.window->width());
    }

    // The ailment pages show descriptions in a fixed label: the longest must still fit.
    void everyDescriptionFitsItsLabel() {
        MainWindowFixture f;
        catalogue::FillCatalogueTables();
        for (std::size_t k = 0; k < catalogue::kStoneCount; ++k) {
            f.window->lblOrgans->setText(catalogue::DescriptionTable[k]);
            QVERIFY2(f.window->lblOrgans->heightForWidth(f.window->lblOrgans->width()) <=
                         f.window->lblOrgans->height(),
                     qPrintable(catalogue::StoneTable[k]));
        }
    }

    void aboutWindowFits() {
        testing::FakeServices fakes;
        ui::frmAbout about(fakes.services);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.size(), QSize(474, 308));
        verifyNothingClipped(&about);
        QVERIFY(about.cmdOK->isDefault());
        QCOMPARE(about.focusWidget(), about.cmdOK);
    }
};

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
