// The program as a whole over fake services: start-up, the promotion drawn, and the way from the
// main window through the exit window to the end.

#include "FakeServices.h"
#include "Widgets.h"

#include "ui/Application.h"
#include "ui/dialogs/ExitWindow.h"
#include "ui/main/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace quarvel;
using testing::FakeServices;
using testing::named;

// Each slot builds its own FakeServices and Application, so calls made to the fake message,
// process and random services can be inspected afterwards.
class ApplicationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondCopyShowsNoWindow() {
        FakeServices fakes;
        // The fake instance check reports that another copy is already running.
        fakes.instance.running = true;
        ui::Application application(fakes.services);
        QVERIFY(!application.start());
        QCOMPARE(fakes.messages.shown.size(), 1);
        QCOMPARE(fakes.messages.shown[0].text, QStringLiteral("Application is already running"));
        // The message has no owner window, since no main window exists yet.
        QCOMPARE(fakes.messages.shown[0].owner, nullptr);
        // The program asks to exit exactly once, with code 0.
        QCOMPARE(fakes.process.exits, QList<int>{0});
        QVERIFY(!application.mainWindow());
        // Either there are no top-level widgets, or none of them is visible.
        QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(),
                             QApplication::topLevelWidgets().end(),
                             [](const QWidget* w) { return w->isVisible(); }));
    }

    // Which promotion a user sees (and can click) after the draw.
    void drawPutsOnePromotionInFront_data() {
        // r is the single value the fake random service will return. The rows check which label
        // ends up in front for each value.
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("inFront");
        QTest::newRow("1") << 0.0f << "lblCobrand";
        QTest::newRow("2") << 0.1f << "lblFullBrand";
        QTest::newRow("3") << 0.3f << "lblCobrand";
        QTest::newRow("4") << 0.5f << "lblFullBrand";
        QTest::newRow("5") << 0.7f << "lblCobrand";
        QTest::newRow("6") << 0.8f << "lblFullBrand";
        QTest::newRow("7 keeps the laid-out order") << 0.95f << "lblCobrand";
    }
    void drawPutsOnePromotionInFront() {
        QFETCH(float, r);
        QFETCH(QString, inFront);
        FakeServices fakes;
        fakes.random.draws = {r};
        ui::Application application(fakes.services);
        QVERIFY(application.start());
        ui::MainWindow* main = application.mainWindow();
        QVERIFY(main && main->isVisible());
        QWidget* box = named<QWidget>(main, QStringLiteral("fraFullBrand"));
        // Waits for the window to be exposed, so geometry is final before childAt is used.
        QVERIFY(QTest::qWaitForWindowExposed(main));
        // childAt at the frame's centre returns the topmost child there, which is the promotion a
        // user would see and click.
        QWidget* seen = box->childAt(box->rect().center());
        QVERIFY(seen);
        QCOMPARE(seen->objectName(), inFront);
        // The other one is out of sight, and out of the keyboard's and screen readers' way.
        const QString other = inFront == QLatin1String("lblCobrand")
                                  ? QStringLiteral("lblFullBrand")
                                  : QStringLiteral("lblCobrand");
        QVERIFY(!named<QLabel>(main, other)->isVisible());
    }

    void closingTheMainWindowLeadsToTheExitWindowOnce_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("close request") << false;
        QTest::newRow("File, Exit") << true;
    }
    void closingTheMainWindowLeadsToTheExitWindowOnce() {
        QFETCH(bool, byMenu);
        FakeServices fakes;
        ui::Application application(fakes.services);
        QVERIFY(application.start());
        ui::MainWindow* main = application.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main));

        if (byMenu)
            named<QAction>(main, QStringLiteral("mnuExit"))->trigger();
        else
            QVERIFY(main->close());
        QVERIFY(!main->isVisible());
        ui::ExitWindow* exitWindow = application.exitWindow();
        QVERIFY(exitWindow && exitWindow->isVisible());
        // Closing only swaps the main window for the exit window; no exit is requested yet.
        QVERIFY(fakes.process.exits.isEmpty());

        // However often the main window is closed again, there is one exit window.
        main->show();
        main->close();
        // Reopening and closing the main window yields the same exit window object.
        QCOMPARE(application.exitWindow(), exitWindow);
        QVERIFY(fakes.process.exits.isEmpty());

        // Leaving it unloads every window, in the order they were loaded, and ends the program.
        QStringList closed;
        main->installEventFilter(this);
        exitWindow->installEventFilter(this);
        // While m_closed points at the list, the event filter records the name of every window
        // that receives a Close event.
        m_closed = &closed;
        // The main window is shown again, so the later visibility check proves that leaving hides
        // it too.
        main->show();
        QTest::mouseClick(named<QPushButton>(exitWindow, QStringLiteral("cmdClose")),
                          Qt::LeftButton);
        m_closed = nullptr;
        // Object names, in load order: the main window first, then the exit window.
        QCOMPARE(closed, (QStringList{"frmMain", "frmNagScreen2"}));
        QVERIFY(!main->isVisible() && !exitWindow->isVisible());
        QVERIFY(!fakes.process.exits.isEmpty());
        QCOMPARE(fakes.process.exits.first(), 0);
    }

protected:
    // Records names only while m_closed is set. It returns false so every Close event still
    // reaches its window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && m_closed)
            *m_closed << watched->objectName();
        return false;
    }

private:
    // Null outside the recorded stretch, so Close events at other times are ignored.
    QStringList* m_closed = nullptr;
};

QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"
