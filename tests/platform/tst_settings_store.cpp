#include "DamagedStore.h"
#include "TextHelpers.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quarvel;
using testing::StoreDamage;

Q_DECLARE_METATYPE(StoreDamage)

using quarvel::testing::codes;
using quarvel::testing::shown;

namespace {

const QString app = QStringLiteral("Quarvel");
const QString section = QStringLiteral("Settings");

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Scrambled keys and values live in 85..255, C1 controls included; the ini file must give
    // back exactly what went in, to a fresh store as well.
    void keysAndValuesComeBackExactly_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("scrambled key and date")
            << codes({0xC3, 0xC4, 0xBE, 0xC9, 0xB6, 0xC7, 0xCA, 0x99})
            << codes({0x8B, 0x87, 0x85, 0x87, 0x84, 0x8C, 0x84, 0x87, 0x86});
        QTest::newRow("every code 85..255") << codes({0x80, 0x85, 0xA0, 0xAD, 0xFF}) << [] {
            QString all;
            for (int code = 85; code <= 255; ++code)
                all.append(QChar(code));
            return all;
        }();
        QTest::newRow("ini punctuation in value")
            << QStringLiteral("plain") << QStringLiteral("@a,b;c=d \"e\" \\f [g] #h");
        QTest::newRow("blanks at the ends") << QStringLiteral("k") << QStringLiteral("  x  ");
        QTest::newRow("percent and blank in key") << QStringLiteral("50% off") << codes({0xE9});
        QTest::newRow("empty value") << QStringLiteral("k") << QString();
    }
    void keysAndValuesComeBackExactly() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString dir = root.path() + QStringLiteral("/not/yet/there");
        {
            platform::QtSettingsStore store(dir);
            QCOMPARE(shown(store.read(app, section, key)), QString());
            QVERIFY(!QFile::exists(dir)); // reading creates nothing
            QVERIFY(store.write(app, section, QStringLiteral("other"), QStringLiteral("kept")));
            QVERIFY(store.write(app, section, key, value));
            QCOMPARE(shown(store.read(app, section, key)), value);
        }
        platform::QtSettingsStore fresh(dir);
        QVERIFY(QFile::exists(dir + QStringLiteral("/Quarvel.conf")));
        QCOMPARE(shown(fresh.read(app, section, key)), value);
        QCOMPARE(shown(fresh.read(app, section, QStringLiteral("other"))), QStringLiteral("kept"));
        QCOMPARE(shown(fresh.read(app, QStringLiteral("Elsewhere"), key)), QString());
    }

    // A comma typed in by hand makes QSettings read a list; the text must still come through.
    void handEditedCommaReadsAsText() {
        QTemporaryDir root;
        QFile file(root.path() + QStringLiteral("/Quarvel.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\nk=a,b\n");
        file.close();
        platform::QtSettingsStore store(root.path());
        QCOMPARE(shown(store.read(app, section, QStringLiteral("k"))), QStringLiteral("a,b"));
    }

    void brokenStoreFailsAndKeepsWhatIsThere_data() {
        QTest::addColumn<StoreDamage>("damage");
        QTest::addColumn<QString>("read");
        const QString unreadable = QStringLiteral("<unreadable>");
        QTest::newRow("garbage file") << StoreDamage::GarbageFile << unreadable;
        QTest::newRow("damage in another section")
            << StoreDamage::DamagedOtherSection << unreadable;
        QTest::newRow("folder in the file's place")
            << StoreDamage::FolderInFilesPlace << unreadable;
        QTest::newRow("unreadable file") << StoreDamage::UnreadableFile << unreadable;
        QTest::newRow("read-only folder") << StoreDamage::ReadOnlyFolder << QString();
        QTest::newRow("file in the folder's place") << StoreDamage::FileInFoldersPlace << QString();
    }
    void brokenStoreFailsAndKeepsWhatIsThere() {
        QFETCH(StoreDamage, damage);
        QFETCH(QString, read);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        testing::DamagedStore damaged(root.path(), app, damage);
        if (!damaged.skipReason.isEmpty())
            QSKIP(qPrintable(damaged.skipReason));
        const auto before = testing::DamagedStore::snapshot(root.path());

        platform::QtSettingsStore store(damaged.configDir);
        QCOMPARE(shown(store.read(app, section, QStringLiteral("k"))), read);
        QVERIFY(!store.write(app, section, QStringLiteral("k"), QStringLiteral("v")));
        QCOMPARE(shown(store.read(app, section, QStringLiteral("k"))), read);
        QCOMPARE(testing::DamagedStore::snapshot(root.path()), before);
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
