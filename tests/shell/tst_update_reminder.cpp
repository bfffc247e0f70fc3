/*
 * Checks the update reminder through fakes. A date is remembered in the settings, the question
 * comes once that date is 15 or more days away in either direction, and today's date is written
 * after the question and before any page opens. Reminder sets the clock and locale and logs each
 * question, each stored value after decodeSetting and each page opening into one list, so each
 * case compares the whole sequence. Further tests check the text written under many locales and
 * that it reads back, both through a later start and across every locale Qt knows.
 */
#include "FakeServices.h"
#include "shell/Settings.h"
#include "shell/UpdateReminder.h"

#include <QTest>

using namespace quarvel;
using Answer = platform::MessageBoxes::Answer;

namespace {

// This is the key the tests preset with writeSetting and read back in remembered().
const QString duration = QStringLiteral("Duration");

// Records, in order, the question, each value the store took (unscrambled) and the page opening.
struct Reminder {
    testing::FakeServices fakes;
    QStringList events;

    // The default is en_US, the locale whose date form the rows of reminder() use.
    explicit Reminder(QDate today, const QLocale& locale = QLocale(QStringLiteral("en_US"))) {
        fakes.clock.date = today;
        fakes.clock.userLocale = locale;
        // onShow runs before the box returns its answer, so ask lands ahead of the write and the
        // page opening that follow it.
        fakes.messages.onShow = [this] { events << QStringLiteral("ask"); };
        // The key is ignored, and the value goes through decodeSetting so the events show plain
        // date text rather than what the store keeps.
        fakes.settings.onWrite = [this](const QString&, const QString& value) {
            events << QStringLiteral("write ") + shell::decodeSetting(value);
        };
    }
    void run() {
        // A logging callback stands in for opening the page, so no browser is used.
        shell::remindOfUpdate(fakes.services, [this] { events << QStringLiteral("open"); });
    }
    QString remembered() {
        // A failed read shows as <unreadable>, which matches no expected date text.
        return shell::readSetting(fakes.services, duration)
            .value_or(QStringLiteral("<unreadable>"));
    }
};

// These are the expected events once the question is asked: today's text is written after the
// question, and the page opens only on Yes.
QStringList asked(const QString& writtenToday, bool yes) {
    QStringList events{QStringLiteral("ask"), QStringLiteral("write ") + writtenToday};
    if (yes)
        events << QStringLiteral("open");
    return events;
}

} // namespace

class TestUpdateReminder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Today is 12/12/2026 under en_US.
    void reminder_data() {
        QTest::addColumn<std::optional<QString>>("remembered"); // nullopt: never written
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("events");

        const QString todayText = QStringLiteral("12/12/2026");
        const QStringList firstRun{QStringLiteral("write ") + todayText};
        const std::optional<QString> never;
        auto text = [](const char* t) { return std::optional<QString>(QString::fromLatin1(t)); };

        // An empty value counts as never written, so today is written with no question.
        QTest::newRow("never written") << never << true << true << true << firstRun;
        QTest::newRow("written empty") << text("") << true << true << true << firstRun;
        QTest::newRow("today") << text("12/12/2026") << true << true << true << QStringList();
        // From 11/28 to 12/12 is 14 days, which stays quiet; 11/27 is 15 days and asks.
        QTest::newRow("14 days back")
            << text("11/28/2026") << true << true << true << QStringList();
        QTest::newRow("15 days back, No")
            << text("11/27/2026") << true << true << false << asked(todayText, false);
        QTest::newRow("15 days back, Yes: written before the page opens")
            << text("11/27/2026") << true << true << true << asked(todayText, true);
        // The window holds forward too: 12/26 is 14 days ahead and quiet, while 12/27 is 15 and
        // asks.
        QTest::newRow("14 days ahead")
            << text("12/26/2026") << true << true << true << QStringList();
        QTest::newRow("15 days ahead, Yes")
            << text("12/27/2026") << true << true << true << asked(todayText, true);
        // 12/29/2025 is 348 days back, so the question comes even though the year has changed.
        QTest::newRow("across the year end")
            << text("12/29/2025") << true << true << false << asked(todayText, false);
        // The ISO form is read as well as the locale's, so 2026-11-27 counts as 15 days back.
        QTest::newRow("year-first text from other settings")
            << text("2026-11-27") << true << true << false << asked(todayText, false);
        // Texts that do not read as a date start afresh, like an empty value.
        QTest::newRow("not a date") << text("soon") << true << true << true << firstRun;
        // A two-digit year is not taken as a date, so today is written afresh with no question.
        QTest::newRow("two-digit year") << text("11/27/26") << true << true << true << firstRun;
        QTest::newRow("day/month from other settings")
            << text("27.11.2026") << true << true << true << firstRun;
        QTest::newRow("impossible date") << text("2/30/2026") << true << true << true << firstRun;
        // Store failures: nothing shown, start-up goes on.
        QTest::newRow("unreadable store")
            << text("11/27/2026") << false << true << true << QStringList();
        // The fake's write returns false before onWrite runs, so no write event appears.
        QTest::newRow("unwritable store, first run")
            << never << true << false << true << QStringList();
        // The question still comes and Yes still opens the page; only the write event is missing,
        // because the write failed.
        QTest::newRow("unwritable store, Yes still opens the page")
            << text("11/27/2026") << true << false << true
            << QStringList{QStringLiteral("ask"), QStringLiteral("open")};
    }
    void reminder() {
        QFETCH(std::optional<QString>, remembered);
        QFETCH(bool, readable);
        QFETCH(bool, writable);
        QFETCH(bool, yes);
        QFETCH(QStringList, events);

        Reminder reminder(QDate(2026, 12, 12));
        // The value is preset before the store is made unreadable or unwritable, so this write
        // succeeds; the event it logged is cleared next.
        if (remembered)
            QVERIFY(shell::writeSetting(reminder.fakes.services, duration, *remembered));
        reminder.events.clear();
        reminder.fakes.settings.readable = readable;
        reminder.fakes.settings.writable = writable;
        // One answer is queued, and the fake answers No to any later question.
        reminder.fakes.messages.answers = {yes ? Answer::Yes : Answer::No};

        reminder.run();

        QCOMPARE(reminder.events, events);
        // The loop runs zero times when nothing was asked; otherwise every box must match the
        // text, icon, Yes/No buttons and caption.
        for (const testing::ShownMessage& message : reminder.fakes.messages.shown) {
            QCOMPARE(message.text,
                     QStringLiteral("There maybe an update to this software "
                                    "available\rDo you want to check for an update?"));
            QCOMPARE(message.icon, platform::MessageBoxes::Icon::Information);
            QCOMPARE(message.buttons, platform::MessageBoxes::Buttons::YesNo);
            QCOMPARE(message.caption, QStringLiteral("Quarvel"));
        }
    }

    // What the program remembers for 7 December 2026: the user's form where it survives the
    // scrambling and reads back, with a four-digit year; otherwise year-first.
    void dateTextUnderLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");

        // en_US writes M/d/yy, but the kept text widens the year to four digits: 12/7/2026.
        QTest::newRow("en_US M/d/yy") << "en_US"
                                      << "12/7/2026";
        QTest::newRow("en_GB dd/MM/yyyy") << "en_GB"
                                          << "07/12/2026";
        QTest::newRow("de_DE dd.MM.yy") << "de_DE"
                                        << "07.12.2026";
        QTest::newRow("cs_CZ dd.MM.yy") << "cs_CZ"
                                        << "07.12.2026";
        QTest::newRow("hu_HU yyyy. MM. dd.") << "hu_HU"
                                             << "2026. 12. 07.";
        QTest::newRow("sv_SE yyyy-MM-dd") << "sv_SE"
                                          << "2026-12-07";
        QTest::newRow("zh_CN yyyy/M/d") << "zh_CN"
                                        << "2026/12/7";
        QTest::newRow("ja_JP yyyy/MM/dd") << "ja_JP"
                                          << "2026/12/07";
        QTest::newRow("ko_KR yy. M. d.") << "ko_KR"
                                         << "2026. 12. 7.";
        QTest::newRow("C d MMM yyyy") << "C"
                                      << "7 Dec 2026";
        // Rows whose short form uses Arabic-Indic or Persian digits or a Cyrillic letter expect
        // the ISO text instead.
        QTest::newRow("ar_EG Arabic-Indic digits") << "ar_EG"
                                                   << "2026-12-07";
        QTest::newRow("fa_IR Persian digits") << "fa_IR"
                                              << "2026-12-07";
        QTest::newRow("bg_BG Cyrillic letter") << "bg_BG"
                                               << "2026-12-07";
    }
    void dateTextUnderLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, text);

        Reminder reminder(QDate(2026, 12, 7), QLocale(locale));
        // This is a first run with an empty store, so run() writes today under that locale.
        reminder.run();
        QCOMPARE(reminder.remembered(), text);
        // The remembered text must read back as the same day under the same locale.
        QCOMPARE(shell::reminderDateFromText(text, QLocale(locale)), QDate(2026, 12, 7));
    }

    // The program reads back what it wrote on an earlier start, however the locale writes dates.
    void windowUnderLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("daysAgo");

        for (const QByteArray locale :
             {"en_US", "de_DE", "sv_SE", "ar_EG", "fa_IR", "ko_KR", "hu_HU", "cs_CZ", "C"}) {
            // Row names give the offset from today, so daysAgo 15 names the row -15.
            for (int daysAgo : {15, 14, -14, -15})
                QTest::addRow("%s %+d", locale.constData(), -daysAgo)
                    << QString::fromLatin1(locale) << daysAgo;
        }
    }
    void windowUnderLocale() {
        QFETCH(QString, locale);
        QFETCH(int, daysAgo);

        const QDate today(2027, 1, 5);
        // It writes its own date into an empty store, as an earlier start would.
        Reminder earlier(today.addDays(-daysAgo), QLocale(locale));
        earlier.run();
        Reminder now(today, QLocale(locale));
        // Copying the map hands the earlier start's store to the later one.
        now.fakes.settings.values = earlier.fakes.settings.values;
        now.run();

        if (qAbs(daysAgo) <= 14) {
            QCOMPARE(now.events, QStringList());
        } else {
            QCOMPARE(now.events.value(0), QStringLiteral("ask"));
            // The two events are the question and today's write; no answer is queued, so the fake
            // answers No and no page opens.
            QCOMPARE(now.events.size(), 2);
            // The rewritten text must read back as today.
            QCOMPARE(shell::reminderDateFromText(now.remembered(), QLocale(locale)), today);
        }
    }

    // Every locale Qt knows: the remembered text survives the scrambling and reads back as the
    // same date, and the year-first text reads back too (written under other settings).
    void everyLocaleRoundTrips() {
        // The dates include a leap day and years on both sides of 2000.
        const QList<QDate> dates{QDate(2026, 1, 1),   QDate(2026, 3, 4), QDate(2028, 2, 29),
                                 QDate(2026, 12, 31), QDate(2069, 7, 1), QDate(1999, 12, 31)};
        const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                      QLocale::AnyTerritory);
        // This guards against a short locale list that would leave the loops checking almost
        // nothing.
        QVERIFY(locales.size() > 100);
        for (const QLocale& locale : locales) {
            for (const QDate& date : dates) {
                const QString text = shell::reminderDateText(date, locale);
                const QString where = locale.name() + QLatin1Char(' ') + text;
                // Running encodeSetting then decodeSetting must give back the exact text.
                QVERIFY2(shell::decodeSetting(shell::encodeSetting(text)) == text,
                         qPrintable(where));
                QVERIFY2(shell::reminderDateFromText(text, locale) == date, qPrintable(where));
                // The ISO form must also parse back under every locale.
                QVERIFY2(shell::reminderDateFromText(date.toString(Qt::ISODate), locale) == date,
                         qPrintable(where));
            }
        }
    }
};

// No widget is shown, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestUpdateReminder)
#include "tst_update_reminder.moc"
