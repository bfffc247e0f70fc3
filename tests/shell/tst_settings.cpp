/*
 * Tests the scrambling applied to setting keys and values and how readSetting and writeSetting
 * pass them to a settings store. encodeSetting reverses the text and adds 85 to each character
 * code, dropping what would pass 255; decodeSetting reverses again and subtracts 85, dropping what
 * would fall below 0 or lies beyond Latin-1. The FakeServices store records each write under a
 * path built from the process name, the section and the scrambled key, and can be made to fail
 * reading or writing.
 */
#include "FakeServices.h"
#include "TextHelpers.h"
#include "shell/Settings.h"

#include <QTest>

using namespace quarvel;

using quarvel::testing::codes;
using quarvel::testing::shown;

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scrambling_data() {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<QString>("decoded");

        QTest::newRow("empty") << QString() << QString() << QString();
        // "Ab" is codes 65 and 98; reversed to 98, 65 and shifted by 85 it is stored as 183, 150.
        QTest::newRow("order reversed, shifted by 85")
            << QStringLiteral("Ab") << codes({'b' + 85, 'A' + 85}) << QStringLiteral("Ab");
        // 170 + 85 = 255 is the largest code a Latin-1 character holds, so 170 is the last code
        // that survives encoding.
        QTest::newRow("codes 0 and 170 are the ends that still fit")
            << codes({0, 170}) << codes({255, 85}) << codes({0, 170});
        QTest::newRow("codes 171 to 255 dropped on encoding")
            << codes({'a', 171, 'b', 200, 255}) << codes({'b' + 85, 'a' + 85})
            << QStringLiteral("ab");
        QTest::newRow("beyond Latin-1 dropped on encoding")
            << (QStringLiteral("1") + QChar(0x20AC) + QChar(0x0661) + QStringLiteral("2"))
            << codes({'2' + 85, '1' + 85}) << QStringLiteral("12");
    }
    void scrambling() {
        QFETCH(QString, plain);
        QFETCH(QString, encoded);
        QFETCH(QString, decoded);
        QCOMPARE(shell::encodeSetting(plain), encoded);
        QCOMPARE(shell::decodeSetting(encoded), decoded);
    }

    void decodingDropsWhatCannotBeShiftedBack_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("decoded");

        // Stored values may have been edited outside the program.
        QTest::newRow("code 40 vanishes")
            << codes({'b' + 85, 40, 'a' + 85}) << QStringLiteral("ab");
        // Decoding subtracts 85, so stored codes 0 to 84 would turn negative and are dropped,
        // while 85 becomes code 0.
        QTest::newRow("codes 0 and 84 vanish, 85 is code 0") << codes({0, 84, 85}) << codes({0});
        QTest::newRow("beyond Latin-1 vanishes")
            << (codes({'b' + 85}) + QChar(0x0433) + codes({'a' + 85})) << QStringLiteral("ab");
    }
    void decodingDropsWhatCannotBeShiftedBack() {
        QFETCH(QString, stored);
        QFETCH(QString, decoded);
        QCOMPARE(shell::decodeSetting(stored), decoded);
    }

    void everyCodeUpTo170RoundTrips() {
        QString all;
        for (int code = 0; code <= 170; ++code)
            all.append(QChar(code));
        const QString encoded = shell::encodeSetting(all);
        // Equal sizes prove that none of the 171 codes was dropped on the way.
        QCOMPARE(encoded.size(), all.size());
        QCOMPARE(shell::decodeSetting(encoded), all);
    }

    // The store sees the scrambled key and value under the executable's name, section "Settings".
    void storeHoldsScrambledKeyAndValue() {
        testing::FakeServices fakes;
        fakes.process.name = QStringLiteral("Quarvel");
        QVERIFY(shell::writeSetting(fakes.services, QStringLiteral("Duration"),
                                    QStringLiteral("12/7/2026")));
        // The key reversed, each code shifted by 85; the value below is built the same way.
        const QString storedKey =
            codes({'n' + 85, 'o' + 85, 'i' + 85, 't' + 85, 'a' + 85, 'r' + 85, 'u' + 85, 'D' + 85});
        const QString storedValue = codes({'6' + 85, '2' + 85, '0' + 85, '2' + 85, '/' + 85,
                                           '7' + 85, '/' + 85, '2' + 85, '1' + 85});
        // Exactly one entry exists, under the path the fake builds from the process name, the
        // section and the scrambled key.
        QCOMPARE(fakes.settings.values.keys(),
                 QStringList{testing::FakeSettingsStore::path(
                     QStringLiteral("Quarvel"), QStringLiteral("Settings"), storedKey)});
        QCOMPARE(fakes.settings.values.first(), storedValue);
        QCOMPARE(shown(shell::readSetting(fakes.services, QStringLiteral("Duration"))),
                 QStringLiteral("12/7/2026"));
    }

    void applicationNameIsTakenAtEachAccess() {
        testing::FakeServices fakes;
        fakes.process.name = QStringLiteral("Quarvel");
        QVERIFY(
            shell::writeSetting(fakes.services, QStringLiteral("Duration"), QStringLiteral("x")));
        // The store path is built from the process name at each call, so a renamed process finds
        // nothing and the old value returns with the old name.
        fakes.process.name = QStringLiteral("Renamed");
        QCOMPARE(shown(shell::readSetting(fakes.services, QStringLiteral("Duration"))), QString());
        fakes.process.name = QStringLiteral("Quarvel");
        QCOMPARE(shown(shell::readSetting(fakes.services, QStringLiteral("Duration"))),
                 QStringLiteral("x"));
    }

    void storeFailuresReachTheCaller() {
        testing::FakeServices fakes;
        // Absent and unreadable differ: the first shows as an empty string, the second as the
        // unreadable marker, and a failed write returns false.
        QCOMPARE(shown(shell::readSetting(fakes.services, QStringLiteral("Duration"))), QString());
        fakes.settings.readable = false;
        fakes.settings.writable = false;
        QCOMPARE(shown(shell::readSetting(fakes.services, QStringLiteral("Duration"))),
                 QStringLiteral("<unreadable>"));
        QVERIFY(
            !shell::writeSetting(fakes.services, QStringLiteral("Duration"), QStringLiteral("x")));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
