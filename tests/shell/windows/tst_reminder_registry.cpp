// The update reminder's date kept in the real registry under the code page Wine or Windows runs
// in (ctest runs this test under several): written, read back by a later start, and the question
// asked once 15 days on.

#include "FakeServices.h"
#include "platform/windows/RegistryStore.h"
#include "shell/Settings.h"
#include "shell/UpdateReminder.h"

#include <windows.h>

#include <QTest>
#include <QUuid>

using namespace quarvel;

namespace {

// A start of the program: its own store object over the same registry key, the rest faked.
struct Start {
    testing::FakeServices fakes;
    platform::RegistryStore store;
    platform::Services services{fakes.messages, fakes.browser, fakes.instance, store,
                                fakes.clock,    fakes.random,  fakes.process,  fakes.printing};

    Start(const QString& base, QDate today)
        : store(base) {
        fakes.clock.date = today;
        fakes.clock.userLocale = QLocale::system();
    }
    int questions() {
        shell::remindOfUpdate(services, {});
        return int(fakes.messages.shown.size());
    }
};

} // namespace

class TestReminderRegistry : public QObject {
    Q_OBJECT
    // Each test its own key, removed at the end.
    const QString m_base =
        QStringLiteral("Software\\Quarvel tests\\") + QUuid::createUuid().toString();
    QString base() const {
        return m_base + QLatin1Char('\\') + QLatin1String(QTest::currentTestFunction());
    }

private Q_SLOTS:
    // ctest names the code page the test was started under; a locale that did not take must not
    // pass for one that works.
    void codePageInEffect() {
        const QString expected = qEnvironmentVariable("QUARVEL_EXPECT_ACP");
        if (expected.isEmpty())
            QSKIP("no code page asked for");
        QCOMPARE(::GetACP(), expected.toUInt());
    }

    void everyDayReadsBack() {
        const QLocale locale = QLocale::system();
        int wrong = 0;
        for (QDate day(2028, 1, 1); day.year() == 2028; day = day.addDays(1)) {
            Start writer(base(), day);
            QVERIFY(shell::writeSetting(writer.services, shell::durationKey(),
                                        shell::reminderDateText(day, locale)));
            Start reader(base(), day);
            const std::optional<QString> text =
                shell::readSetting(reader.services, shell::durationKey());
            if (!text || shell::reminderDateFromText(*text, locale) != day)
                ++wrong;
        }
        QCOMPARE(wrong, 0);
    }

    void remindsOnceFifteenDaysOn() {
        const QDate first(2026, 12, 18);
        QCOMPARE(Start(base(), first).questions(), 0); // remembers today
        QCOMPARE(Start(base(), first.addDays(14)).questions(), 0);
        QCOMPARE(Start(base(), first.addDays(15)).questions(), 1);
        QCOMPARE(Start(base(), first.addDays(15)).questions(), 0); // remembered again
    }

    void cleanupTestCase() { ::RegDeleteTreeW(HKEY_CURRENT_USER, m_base.toStdWString().c_str()); }
};

QTEST_GUILESS_MAIN(TestReminderRegistry)
#include "tst_reminder_registry.moc"
