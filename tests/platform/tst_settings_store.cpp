/*
 * Tests IniFileStore, which reads and writes one text value by application, section and key in
 * "<app>.conf" under a folder, by setting it against QSettings' INI handling. Three tests share
 * the character rows from addCharacterRows: a round trip through the store, reading a file
 * QSettings wrote, and writing a file QSettings reads. Other tests cover hand-written grammar,
 * hostile files planted by the helpers and damaged stores. Each test and row works in its own
 * QTemporaryDir. Because root ignores permissions, the last test reruns the damage rows as the
 * user nobody through setpriv.
 */
#include "DamagedStore.h"
#include "HostileSettings.h"
#include "TextHelpers.h"
#include "platform/linux/IniFileStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace quarvel;
using testing::StoreDamage;

// Lets StoreDamage be used as a QTest data column.
Q_DECLARE_METATYPE(StoreDamage)

using quarvel::testing::codes;
using quarvel::testing::shown;

namespace {

// With this application name, the file the store and the tests use is "Quarvel.conf".
const QString app = QStringLiteral("Quarvel");
const QString section = QStringLiteral("Settings");

// Whatever the file, no read or write may take longer than this; the longest wait the store
// allows itself is a fifth of a second for the lock.
constexpr qint64 timeBoundMs = 2000;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // Returns a marker instead of empty bytes when the file cannot be opened, so a missing file
    // never compares equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<unreadable>");
}

// What QSettings itself makes of the file: the value as text, a list joined with commas.
QString qsettingsValue(const QString& path, const QString& key) {
    // Opens the file at this exact path as INI, outside any organisation or scope lookup.
    QSettings settings(path, QSettings::IniFormat);
    // Earlier versions read every key first, which also takes in "Settings\\key" from [General].
    static_cast<void>(settings.allKeys());
    settings.beginGroup(section);
    const QVariant value = settings.value(key);
    // The marker keeps a missing key apart from an empty value.
    if (!value.isValid())
        return QStringLiteral("<absent>");
    // A value with an unquoted comma comes back as a list; joining it again turns "k=a,b" into
    // "a,b" for the comparison.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// Puts keys in two other groups, and another key in Settings, around the tested key, so later
// checks can see whether the store leaves them alone.
void writeWithQSettings(const QString& path, const QString& key, const QString& value) {
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Zeta/first"), QStringLiteral("1"));
    settings.beginGroup(section);
    settings.setValue(QStringLiteral("another"), QStringLiteral("kept"));
    settings.setValue(key, value);
    settings.endGroup();
    settings.setValue(QStringLiteral("Alpha/last"), QStringLiteral("2"));
    // Writes the file now, before the caller reads its bytes.
    settings.sync();
}

// Texts that only a hand or another program would put in the file, beside what QSettings writes.
void addCharacterRows() {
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
    QTest::newRow("every code below 32, hex digits after each")
        << QStringLiteral("controls") << [] {
               QString all;
               // Odd codes are followed by 'a' and even ones by '7', both hex digits, so an escape
               // that ran on into the next character would change the value.
               for (int code = 0; code < 32; ++code)
                   all.append(QChar(code)).append(QLatin1Char(code % 2 ? 'a' : '7'));
               return all;
           }();
    QTest::newRow("ini punctuation")
        << QStringLiteral("plain") << QStringLiteral("@a,b;c=d \"e\" \\f [g] #h");
    QTest::newRow("leading @ and a typed value's look")
        << QStringLiteral("at") << QStringLiteral("@Variant(\\0\\0)");
    QTest::newRow("two leading @") << QStringLiteral("at") << QStringLiteral("@@x");
    QTest::newRow("blanks and tabs at the ends")
        << QStringLiteral("k") << QStringLiteral(" \t x \t ");
    QTest::newRow("line breaks") << QStringLiteral("k") << QStringLiteral("a\r\nb\rc\n");
    QTest::newRow("beyond Latin-1")
        << QStringLiteral("k") << (QChar(0x20AC) + QString::fromUtf8("\xF0\x9F\x98\x80"));
    QTest::newRow("percent, blank, slash and beyond Latin-1 in the key")
        << (QStringLiteral("50% off/x ") + QChar(0x0436)) << codes({0xE9});
    QTest::newRow("empty value") << QStringLiteral("k") << QString();
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Scrambled keys and values live in 85..255, C1 controls included; the ini file must give
    // back exactly what went in, to a fresh store as well.
    void keysAndValuesComeBackExactly_data() { addCharacterRows(); }
    void keysAndValuesComeBackExactly() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // The folder does not exist yet; writing is expected to create it, and reading to create
        // nothing.
        const QString dir = root.path() + QStringLiteral("/not/yet/there");
        {
            platform::IniFileStore store(dir);
            QCOMPARE(shown(store.read(app, section, key)), QString());
            QVERIFY(!QFile::exists(dir)); // reading creates nothing
            // Another key is written first, so the tested write must keep an existing key in the
            // same section.
            QVERIFY(store.write(app, section, QStringLiteral("other"), QStringLiteral("kept")));
            QVERIFY(store.write(app, section, key, value));
            QCOMPARE(shown(store.read(app, section, key)), value);
        }
        // A new store after the first is gone, so these reads can only come from the file.
        platform::IniFileStore fresh(dir);
        QVERIFY(QFile::exists(dir + QStringLiteral("/Quarvel.conf")));
        QCOMPARE(shown(fresh.read(app, section, key)), value);
        QCOMPARE(shown(fresh.read(app, section, QStringLiteral("other"))), QStringLiteral("kept"));
        QCOMPARE(shown(fresh.read(app, QStringLiteral("Elsewhere"), key)), QString());
    }

    // Files of earlier versions were written by QSettings; what it wrote must read the same.
    void readsWhatQSettingsWrote_data() { addCharacterRows(); }
    void readsWhatQSettingsWrote() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir root;
        // QSettings writes the tested key between the neighbouring keys of writeWithQSettings.
        writeWithQSettings(root.filePath(QStringLiteral("Quarvel.conf")), key, value);
        platform::IniFileStore store(root.path());
        QCOMPARE(shown(store.read(app, section, key)), value);
        QCOMPARE(shown(store.read(app, section, QStringLiteral("another"))),
                 QStringLiteral("kept"));
    }

    // And what the store writes must read the same with QSettings: a fresh file byte for byte as
    // QSettings writes it; in a file QSettings wrote, one line changed and every other key as it
    // was.
    void writesWhatQSettingsReads_data() { addCharacterRows(); }
    void writesWhatQSettingsReads() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir ours;
        QTemporaryDir theirs;
        platform::IniFileStore store(ours.path());
        QVERIFY(store.write(app, section, key, value));
        const QString ourFile = ours.filePath(QStringLiteral("Quarvel.conf"));
        const QString theirFile = theirs.filePath(QStringLiteral("Quarvel.conf"));
        {
            QSettings settings(theirFile, QSettings::IniFormat);
            settings.beginGroup(section);
            settings.setValue(key, value);
        }
        QCOMPARE(fileBytes(ourFile), fileBytes(theirFile));
        QCOMPARE(qsettingsValue(ourFile, key), value);

        QTemporaryDir mixed;
        const QString mixedFile = mixed.filePath(QStringLiteral("Quarvel.conf"));
        // The file starts with "before" as the value and the neighbours of writeWithQSettings; the
        // store then changes only the tested key.
        writeWithQSettings(mixedFile, key, QStringLiteral("before"));
        const QByteArray before = fileBytes(mixedFile);
        platform::IniFileStore mixedStore(mixed.path());
        QVERIFY(mixedStore.write(app, section, key, value));
        QCOMPARE(qsettingsValue(mixedFile, key), value);
        QSettings settings(mixedFile, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Zeta/first")).toString(), QStringLiteral("1"));
        QCOMPARE(settings.value(QStringLiteral("Settings/another")).toString(),
                 QStringLiteral("kept"));
        QCOMPARE(settings.value(QStringLiteral("Alpha/last")).toString(), QStringLiteral("2"));
        const QList<QByteArray> linesBefore = before.split('\n');
        const QList<QByteArray> linesAfter = fileBytes(mixedFile).split('\n');
        // Same line count and one differing line: the store's write changes the value's line and
        // nothing else.
        QCOMPARE(linesAfter.size(), linesBefore.size());
        int changed = 0;
        for (qsizetype i = 0; i < linesBefore.size(); ++i)
            changed += linesBefore[i] == linesAfter[i] ? 0 : 1;
        QCOMPARE(changed, 1);
    }

    // Values written by hand in QSettings' grammar read as QSettings reads them.
    void handWrittenValuesReadAsQSettingsReadsThem_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("a comma makes a list")
            << QByteArray("[Settings]\nk= a, b ,\"c,d\" , \" e \"\n");
        QTest::newRow("quotes in the middle") << QByteArray("[Settings]\nk=\"x\" y \"z\"  \n");
        QTest::newRow("escapes") << QByteArray("[Settings]\nk=a\\x41\\101\\q\\t\\\"\\\\\\0\n");
        // Runs past four hex digits, so both readers must agree on where the escape stops.
        QTest::newRow("a hex escape running on") << QByteArray("[Settings]\nk=\\x41424344g\n");
        QTest::newRow("an escape at the end") << QByteArray("[Settings]\nk=ab  \\x4\n");
        // No newline at the end of the file.
        QTest::newRow("a backslash at the very end") << QByteArray("[Settings]\nk=ab  \\");
        QTest::newRow("escaped blanks at the end") << QByteArray("[Settings]\nk=ab\\x20\\t  \n");
        QTest::newRow("line continued") << QByteArray("[Settings]\nk=one \\\n  two\n");
        QTest::newRow("a quoted line break") << QByteArray("[Settings]\nk=\"one\ntwo\"\nx=1\n");
        QTest::newRow("a comment after the value") << QByteArray("[Settings]\nk=value ; comment\n");
        QTest::newRow("a quoted semicolon") << QByteArray("[Settings]\nk=\"a;b\" ; c\n");
        QTest::newRow("blanks around the key and a CRLF")
            << QByteArray("[Settings]\r\n  k  =  v  \r\n");
        // %6B is the key k in QSettings' percent encoding, here in lower case.
        QTest::newRow("the key in lower-case hex") << QByteArray("[Settings]\n%6B=v\n");
        // The second Settings section's k wins; the k in Other never counts.
        QTest::newRow("the last of two wins") << QByteArray("[Settings]\nk=1\n[Other]\nk=x\n"
                                                            "[Settings]\nk=2\n");
        QTest::newRow("a subgroup is another key") << QByteArray("[Settings\\k]\nk=sub\n");
        QTest::newRow("other case is another section") << QByteArray("[settings]\nk=v\n");
        QTest::newRow("raw UTF-8") << QByteArray("[Settings]\nk=\xC3\xA9\xE2\x82\xAC\n");
        QTest::newRow("an unterminated quote") << QByteArray("[Settings]\nk=\"abc\n");
    }
    void handWrittenValuesReadAsQSettingsReadsThem() {
        QFETCH(QByteArray, file);
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("Quarvel.conf"));
        QVERIFY(testing::writeBytes(path, file));
        platform::IniFileStore store(root.path());
        const QString ours = shown(store.read(app, section, QStringLiteral("k")));
        QString theirs = qsettingsValue(path, QStringLiteral("k"));
        // The store shows a missing key as empty, so QSettings' absent marker is mapped to that.
        if (theirs == QLatin1String("<absent>"))
            theirs.clear();
        QCOMPARE(ours, theirs);

        // Written back, the value reads the same both ways and the rest of the file stays.
        QVERIFY(store.write(app, section, QStringLiteral("k"), QStringLiteral("new, \"value\"")));
        QCOMPARE(shown(store.read(app, section, QStringLiteral("k"))),
                 QStringLiteral("new, \"value\""));
        QCOMPARE(qsettingsValue(path, QStringLiteral("k")), QStringLiteral("new, \"value\""));
    }

    // A comma typed in by hand makes QSettings read a list; the text must still come through.
    void handEditedCommaReadsAsText() {
        QTemporaryDir root;
        QFile file(root.path() + QStringLiteral("/Quarvel.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\nk=a,b\n");
        file.close();
        platform::IniFileStore store(root.path());
        // Where QSettings would read a two-element list, the store gives back the raw text "a,b".
        QCOMPARE(shown(store.read(app, section, QStringLiteral("k"))), QStringLiteral("a,b"));
    }

    // Each hostile file: a read and a write come back in time, say what they should, and leave
    // exactly the expected bytes behind: nothing changed, or only our key's value.
    void hostileFiles_data() {
        // Rows carry only an index; the test looks the case up again, so hostileCases must return
        // the same list, in the same order, on each call.
        QTest::addColumn<int>("index");
        const QList<testing::HostileCase> cases = testing::hostileCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << i;
    }
    void hostileFiles() {
        QFETCH(int, index);
        const testing::HostileCase c = testing::hostileCases().at(index);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString dir = root.filePath(QStringLiteral("config"));
        QVERIFY(testing::plantHostile(c, dir, app));
        const QString path = dir + QStringLiteral("/Quarvel.conf");
        const QString lockPath = path + QStringLiteral(".lock");
        // For a link, content is the link's target, and that file's bytes are what must stay or
        // change.
        const bool linked = c.kind == testing::HostileKind::LinkToFile;
        const QString content = linked ? testing::hostileLinkTarget(dir) : path;
        // All three states are taken before the store is built, so anything the store touches
        // would show.
        const QByteArray pathBefore = testing::pathState(path);
        const QByteArray contentBefore = testing::pathState(content);
        const QByteArray lockBefore = testing::pathState(lockPath);

        platform::IniFileStore store(dir);
        const QString key = testing::hostileKey();
        QElapsedTimer timer;
        timer.start();
        const std::optional<QString> read = store.read(app, section, key);
        // Each call is timed on its own, and the elapsed time is shown on failure.
        QVERIFY2(timer.elapsed() < timeBoundMs, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(read.has_value(), c.readable);
        if (read)
            QCOMPARE(read->toUtf8(), c.readsAs);

        const QString newValue = testing::scrambled(QStringLiteral("12 Dec 2026"));
        timer.restart();
        const bool written = store.write(app, section, key, newValue);
        QVERIFY2(timer.elapsed() < timeBoundMs, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(written, c.written);

        // The lock file is expected to stay exactly as it was, whether or not it existed before.
        QCOMPARE(testing::pathState(lockPath), lockBefore);
        // An empty after means the case expects no change at all to the file or to what it points
        // to.
        if (c.after.isEmpty()) {
            QCOMPARE(testing::pathState(path), pathBefore);
            QCOMPARE(testing::pathState(content), contentBefore);
        } else {
            // A link stays the same link; a file replaced by a new one keeps its permissions.
            const QByteArray mode = pathBefore.left(pathBefore.indexOf(' ', 5));
            QVERIFY(testing::pathState(path).startsWith(linked ? pathBefore : mode));
            QByteArray expected = c.after;
            // "{new}" in the expected bytes stands for the new value in UTF-8.
            expected.replace("{new}", newValue.toUtf8());
            QCOMPARE(fileBytes(content), expected);
            QCOMPARE(shown(store.read(app, section, key)), newValue);
        }
        // No new file left behind beside ours, the lock or a half-written copy.
        const QRegularExpression planted(QStringLiteral("^(Quarvel\\.conf(\\.lock)?|elsewhere)$"));
        // Hidden and System are included, so dot files, pipes, sockets and broken links are listed
        // too.
        for (const QString& entry : QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                        QDir::Hidden | QDir::System))
            QVERIFY2(planted.match(entry).hasMatch(), qPrintable(entry));
    }

    void brokenStoreFailsAndKeepsWhatIsThere_data() {
        QTest::addColumn<StoreDamage>("damage");
        // The expected shown read: "<unreadable>" where the store must refuse to read, "kept"
        // where the old value is still readable, empty where there is nothing to read.
        QTest::addColumn<QString>("read");
        const QString unreadable = QStringLiteral("<unreadable>");
        QTest::newRow("garbage file") << StoreDamage::GarbageFile << unreadable;
        QTest::newRow("folder in the file's place")
            << StoreDamage::FolderInFilesPlace << unreadable;
        QTest::newRow("unreadable file") << StoreDamage::UnreadableFile << unreadable;
        QTest::newRow("read-only file") << StoreDamage::ReadOnlyFile << QStringLiteral("kept");
        QTest::newRow("read-only folder") << StoreDamage::ReadOnlyFolder << QString();
        QTest::newRow("file in the folder's place") << StoreDamage::FileInFoldersPlace << QString();
    }
    void brokenStoreFailsAndKeepsWhatIsThere() {
        QFETCH(StoreDamage, damage);
        QFETCH(QString, read);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        testing::DamagedStore damaged(root.path(), app, damage);
        // DamagedStore gives a reason when it cannot make the damage here, for instance when
        // permissions do not bind the current user.
        if (!damaged.skipReason.isEmpty())
            QSKIP(qPrintable(damaged.skipReason));
        // Snapshot of the whole test folder, so a failed write must leave no trace anywhere in it.
        const auto before = testing::DamagedStore::snapshot(root.path());

        platform::IniFileStore store(damaged.configDir);
        QCOMPARE(shown(store.read(app, section, QStringLiteral("k"))), read);
        // Every row expects the write to fail, and the read after it must show the same value as
        // before.
        QVERIFY(!store.write(app, section, QStringLiteral("k"), QStringLiteral("v")));
        QCOMPARE(shown(store.read(app, section, QStringLiteral("k"))), read);
        QCOMPARE(testing::DamagedStore::snapshot(root.path()), before);
    }

    // Root reads and writes whatever the permissions say, so the rows above that need them are
    // skipped; as root, run them again as the user nobody.
    void brokenStoreAsAnOrdinaryUser() {
        const QStringList asNobody = {QStringLiteral("--reuid=65534"),
                                      QStringLiteral("--regid=65534"),
                                      QStringLiteral("--clear-groups")};
        if (::getuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("only root can run the rows as another user");
        const QString self = QCoreApplication::applicationFilePath();
        // Build folders may be closed to other users; then the rerun cannot run at all, so the
        // test is skipped instead of failing.
        if (QProcess::execute(
                QStringLiteral("setpriv"),
                asNobody + QStringList{QStringLiteral("test"), QStringLiteral("-x"), self}) != 0)
            QSKIP("the user nobody cannot run this test from where it was built");
        QProcess child;
        // Merged channels put QTest's summary and any errors into one output for the check below.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral("setpriv"),
                    asNobody +
                        QStringList{self, QStringLiteral("brokenStoreFailsAndKeepsWhatIsThere")});
        // One minute for all rows in the child.
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        // The totals must report no failed and no skipped rows, so none of the permission rows may
        // be skipped again as nobody.
        QVERIFY2(child.exitCode() == 0 && output.contains(" 0 failed, 0 skipped"), output);
    }
};

// Runs the tests under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
