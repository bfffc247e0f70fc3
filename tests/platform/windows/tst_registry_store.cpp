/*
 * Tests the registry store against real keys under HKEY_CURRENT_USER, each test under a fresh base
 * key that init makes and cleanup deletes. Values go through RegistryStore under the scrambled
 * name kKey, then the local helpers check them raw: plant writes a type and bytes directly, raw
 * reads them back unexpanded, and utf16z builds a NUL-terminated UTF-16 payload. An absent value
 * must read as an empty string, a written one must land as REG_SZ through the ANSI code page, and
 * values of any other type or size must read as unreadable and stay as they were.
 */
#include "platform/windows/RegistryStore.h"

#include <windows.h>

#include <QTest>
#include <QUuid>

#include <string>

using quarvel::platform::RegistryStore;

namespace {

const QString kApplication = QStringLiteral("Quarvel");
const QString kSection = QStringLiteral("Settings");
// "Duration" as the settings layer scrambles it: one character per ANSI byte.
const QString kKey = QString::fromLatin1("\xC3\xC4\xBE\xC9\xB6\xC7\xCA\x99");
// The same name as the registry holds it, through a Western ANSI code page: byte 0x99 is the
// trade mark sign.
const QString kStoredKey = QStringLiteral("\u00C3\u00C4\u00BE\u00C9\u00B6\u00C7\u00CA\u2122");

std::wstring wide(const QString& text) {
    return text.toStdWString();
}

// Writes a raw value as another program might have left it.
void plant(const QString& base, const QString& name, DWORD type, const QByteArray& data) {
    HKEY key = nullptr;
    const std::wstring path = wide(base + QStringLiteral("\\Quarvel\\Settings"));
    QCOMPARE(::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                               nullptr, &key, nullptr),
             ERROR_SUCCESS);
    // The result is checked only after RegCloseKey, because a failing QCOMPARE returns at once and
    // would leave the key open.
    const LSTATUS set =
        ::RegSetValueExW(key, wide(name).c_str(), 0, type,
                         reinterpret_cast<const BYTE*>(data.constData()), DWORD(data.size()));
    ::RegCloseKey(key);
    QCOMPARE(set, ERROR_SUCCESS);
}

// The value's type and bytes as the registry holds them now.
QPair<DWORD, QByteArray> raw(const QString& base, const QString& name) {
    const std::wstring path = wide(base + QStringLiteral("\\Quarvel\\Settings"));
    DWORD type = 0;
    DWORD size = 0;
    // The first call passes a null buffer and only learns the type and byte size; a missing key or
    // value reads as REG_NONE with no data. RRF_NOEXPAND keeps REG_EXPAND_SZ text as stored.
    if (::RegGetValueW(HKEY_CURRENT_USER, path.c_str(), wide(name).c_str(),
                       RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr, &size) != ERROR_SUCCESS)
        return {REG_NONE, {}};
    QByteArray data(int(size), '\0');
    ::RegGetValueW(HKEY_CURRENT_USER, path.c_str(), wide(name).c_str(), RRF_RT_ANY | RRF_NOEXPAND,
                   &type, data.data(), &size);
    return {type, data};
}

// One extra UTF-16 unit covers the NUL that QString keeps after its data: "ABC" gives 4 units, 8
// bytes, the form a REG_SZ takes.
QByteArray utf16z(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()),
                      (text.size() + 1) * qsizetype(sizeof(char16_t)));
}

} // namespace

class TestRegistryStore : public QObject {
    Q_OBJECT

private:
    QString m_base;

private Q_SLOTS:
    void init() {
        // A random UUID per test keeps runs from seeing each other's values.
        m_base = QStringLiteral("Software\\Quarvel tests\\") +
                 QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    void cleanup() { ::RegDeleteTreeW(HKEY_CURRENT_USER, wide(m_base).c_str()); }

    void absentReadsEmpty() {
        RegistryStore store(m_base);
        // Absent reads as an engaged optional holding an empty string, not nullopt, both before
        // the section key exists and after another value has created it.
        QCOMPARE(store.read(kApplication, kSection, kKey), std::optional<QString>(QString()));
        QVERIFY(store.write(kApplication, kSection, QStringLiteral("Other"), QStringLiteral("x")));
        QCOMPARE(store.read(kApplication, kSection, kKey), std::optional<QString>(QString()));
    }

    void writesStringsWhereEarlierCopiesDid() {
        RegistryStore store;
        QCOMPARE(store.location(kApplication, kSection),
                 QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program "
                                "Settings\\Quarvel\\Settings"));
        // m_base keeps the test away from the fixed default location checked above.
        RegistryStore ours(m_base);
        // "12/8/2026" scrambled; "8" becomes 0x8D, a byte Western code pages leave undefined.
        const QString date = QString::fromLatin1("\x8B\x87\x85\x87\x84\x8D\x84\x87\x86");
        QVERIFY(ours.write(kApplication, kSection, kKey, date));
        QCOMPARE(ours.read(kApplication, kSection, kKey), std::optional<QString>(date));
        // Through the ANSI code page, as the platform's settings functions stored them.
        const auto [type, data] = raw(m_base, kStoredKey);
        QCOMPARE(type, DWORD(REG_SZ));
        QCOMPARE(data,
                 utf16z(QStringLiteral("\u2039\u2021\u2026\u2021\u201E\u008D\u201E\u2021\u2020")));
    }

    void readsWhatAnEarlierCopyStored() {
        plant(m_base, kStoredKey, REG_SZ, utf16z(QStringLiteral("ABC")));
        RegistryStore store(m_base);
        QCOMPARE(store.read(kApplication, kSection, kKey),
                 std::optional<QString>(QStringLiteral("ABC")));
    }

    void unreadableValuesAreLeftAlone_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("a number") << int(REG_DWORD) << QByteArray(4, '\x01');
        QTest::newRow("bytes") << int(REG_BINARY) << QByteArray("\x01\x02\x03", 3);
        // Each REG_MULTI_SZ string ends with a NUL and the list with one more, hence the two extra
        // zero bytes.
        QTest::newRow("a list") << int(REG_MULTI_SZ)
                                << utf16z(QStringLiteral("a")) + QByteArray(2, '\0');
        QTest::newRow("expandable") << int(REG_EXPAND_SZ) << utf16z(QStringLiteral("%TEMP%"));
        // 1 << 20 characters make 2 MiB of text plus a two-byte terminator.
        QTest::newRow("huge") << int(REG_SZ) << utf16z(QString(1 << 20, QLatin1Char('x')));
    }
    void unreadableValuesAreLeftAlone() {
        QFETCH(int, type);
        QFETCH(QByteArray, data);
        plant(m_base, kStoredKey, DWORD(type), data);
        RegistryStore store(m_base);
        // Unreadable is nullopt, unlike an absent value; raw then shows type and bytes unchanged,
        // so a read never rewrites a value.
        QCOMPARE(store.read(kApplication, kSection, kKey), std::nullopt);
        const auto [after, bytes] = raw(m_base, kStoredKey);
        QCOMPARE(int(after), type);
        QCOMPARE(bytes, data);
    }

    void noApplicationNoStore() {
        RegistryStore store(m_base);
        // With no application name there is nowhere to store: read gives nullopt and write reports
        // failure.
        QCOMPARE(store.read(QString(), kSection, kKey), std::nullopt);
        QVERIFY(!store.write(QString(), kSection, kKey, QStringLiteral("x")));
    }
};

QTEST_GUILESS_MAIN(TestRegistryStore)
#include "tst_registry_store.moc"
