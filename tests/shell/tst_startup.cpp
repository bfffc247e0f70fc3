// The start-up sequence, the draw that decides which promotion goes on top, and the one way out.

#include "FakeServices.h"
#include "shell/Shutdown.h"
#include "shell/Startup.h"

#include <QWidget>
#include <QtTest>

#include <cmath>

using namespace quarvel;
using testing::FakeServices;

class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With another copy running, run() returns false after showing a single Ok box and exits with
    // status 0. No step runs, no seeding happens and nothing is written to the settings.
    void secondCopySaysSoAndEnds() {
        FakeServices fakes;
        fakes.instance.running = true;
        QStringList steps;
        shell::LoadedWindows loaded;
        // The four steps are, in order, the update reminder, showing the main window, and the
        // cobrand and full-brand labels; the labels are left empty because run() stops first.
        shell::Startup startup(fakes.services, loaded,
                               {[&] { steps << QStringLiteral("reminder"); },
                                [&] { steps << QStringLiteral("show"); },
                                {},
                                {}});
        // onShow fires while the box would be up, so an exit recorded by then would mean the
        // process ended before the message was seen.
        fakes.messages.onShow = [&] { QVERIFY(fakes.process.exits.isEmpty()); };
        QCOMPARE(startup.run(), false);
        QCOMPARE(fakes.messages.shown.size(), 1);
        QCOMPARE(fakes.messages.shown[0].text, QStringLiteral("Application is already running"));
        QCOMPARE(fakes.messages.shown[0].icon, platform::MessageBoxes::Icon::Information);
        QCOMPARE(fakes.messages.shown[0].buttons, platform::MessageBoxes::Buttons::Ok);
        QCOMPARE(fakes.messages.shown[0].caption, QStringLiteral("Quarvel"));
        QCOMPARE(fakes.process.exits, QList<int>{0});
        QVERIFY(steps.isEmpty());
        QCOMPARE(fakes.random.seeds, 0);
        QCOMPARE(fakes.settings.writes, 0);
    }

    void firstCopyRunsEveryStepInOrder() {
        FakeServices fakes;
        fakes.random.draws = {0.5f}; // 4: the full-brand label
        QStringList steps;
        shell::LoadedWindows loaded;
        shell::Startup startup(fakes.services, loaded,
                               {[&] {
                                    // Checked from inside the reminder step: seeding must already
                                    // have happened when the reminder runs.
                                    QCOMPARE(fakes.random.seeds, 1);
                                    steps << QStringLiteral("reminder");
                                },
                                [&] { steps << QStringLiteral("show"); },
                                [&] { steps << QStringLiteral("cobrand"); },
                                [&] { steps << QStringLiteral("fullbrand"); }});
        QCOMPARE(startup.run(), true);
        // The draw gives 0.5 * 6 + 1 = 4, so after the reminder and the main window only the
        // full-brand step runs, and the cobrand step must not.
        QCOMPARE(steps, (QStringList{"reminder", "show", "fullbrand"}));
        QVERIFY(fakes.messages.shown.isEmpty());
        QVERIFY(fakes.process.exits.isEmpty());
        // promotionDrawn keeps the number drawn, as a qint16.
        QCOMPARE(startup.promotionDrawn, qint16{4});
    }

    // r * 6 + 1 in single precision, rounded half to even: ties fall on 1.5, 2.5, ... 6.5.
    void promotionNumber_data() {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("number");
        QTest::newRow("zero") << 0.0f << 1;
        // nextafter steps just below 1/12, and taking 1e-7 off keeps r * 6 + 1 under the 1.5 tie,
        // so it rounds to 1.
        QTest::newRow("just below the first tie")
            << std::nextafter(1.0f / 12.0f, 0.0f) - 1e-7f << 1;
        // 1/12 * 6 + 1 = 1.5, a tie, which goes to the even 2; the next row's 2.5 also goes to 2.
        QTest::newRow("1.5 goes to 2") << 1.0f / 12.0f << 2;
        QTest::newRow("2.5 goes to 2") << 0.25f << 2;
        QTest::newRow("just above 2.5") << 0.2500001f << 3;
        QTest::newRow("3.5 goes to 4") << 5.0f / 12.0f << 4;
        QTest::newRow("4.5 goes to 4") << 7.0f / 12.0f << 4;
        QTest::newRow("5.5 goes to 6") << 0.75f << 6;
        QTest::newRow("6.5 goes to 6") << 11.0f / 12.0f << 6;
        // 0.9166668f lies just above 11/12, so r * 6 + 1 passes 6.5 and rounds to 7.
        QTest::newRow("just above 6.5") << 0.9166668f << 7;
        // The largest float below 1 gives just under 7, which rounds to 7.
        QTest::newRow("just below one") << std::nextafter(1.0f, 0.0f) << 7;
    }
    void promotionNumber() {
        QFETCH(float, r);
        QFETCH(int, number);
        QCOMPARE(int(shell::Startup::promotionNumber(r)), number);
    }

    // Windows must close in the order they were added, the plain QObject must be passed over, and
    // the process must then exit with status 0.
    void endProgramUnloadsEveryWindowInLoadOrder() {
        struct Window : QWidget {
            QStringList* log = nullptr;
            // The name is logged before the event is passed on, and the base handler accepts the
            // event, which lets the window hide.
            void closeEvent(QCloseEvent* e) override {
                *log << objectName();
                QWidget::closeEvent(e);
            }
        };
        FakeServices fakes;
        QStringList closed;
        shell::LoadedWindows loaded;
        QObject startupObject; // not a window, and not ours to free
        // Added ahead of the windows, so endProgram has to pass over an object that is not a
        // widget at the head of the list.
        loaded.add(&startupObject);
        Window first;
        Window second;
        first.setObjectName(QStringLiteral("first"));
        second.setObjectName(QStringLiteral("second"));
        first.log = second.log = &closed;
        // Both windows are shown before they are added, so the check after endProgram can see that
        // closing hid them.
        first.show();
        second.show();
        loaded.add(&first);
        loaded.add(&second);
        // endProgram is given the fake process and asks it to exit itself.
        loaded.endProgram(fakes.process);
        QCOMPARE(closed, (QStringList{"first", "second"}));
        QVERIFY(!first.isVisible() && !second.isVisible());
        QCOMPARE(fakes.process.exits, QList<int>{0});
    }
};

// QTEST_MAIN creates an application able to show widgets, which the close test needs.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
