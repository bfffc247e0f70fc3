#include "HostileSettings.h"
#include "platform/linux/IniText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace quarvel;

namespace {

const QString section = QStringLiteral("Settings");

// QSettings' ini grammar and its edges, put together at random: what a user, an older version or
// another program may leave in the file.
// What lets the editor give up on a file: a typed value on our key, or anywhere a value that may
// swallow what follows (an open quote, a final backslash), or a subgroup that hides our section
// from a single key's read.
enum class Risk { None, Typed, Swallows, Hides };

struct Fragment {
    const char* bytes;
    Risk risk = Risk::None;
};

const Fragment kHeaders[] = {
    {"[Settings]"},
    {"[Setting%73]"},
    {"[ Settings ] ; ours"},
    {"[Settings"},
    {"[\xEF\xBB\xBFSettings]"},
    {"[General]"},
    {"[general]"},
    {"[%General]"},
    {"[Other]"},
    {"[settings]"},
    {"[Settings\\%FF]"},
    {"[]"},
    {"[\vSettings\f]"},
    {"[\fGeneral\v]"},
    {"[\vOther\f]"},
};
// Subgroups that sort between [Settings] and our key.
const Fragment kHidingHeaders[] = {
    {"[Settings\\A]", Risk::Hides},   {"[Settings\\Z]", Risk::Hides},
    {"[Settings\\%C3]", Risk::Hides}, {"[Settings\\]", Risk::Hides},
    {"[Settings\\\vA]", Risk::Hides}, // only the ends of a name are trimmed
};

// What the header makes the lines below it: ours, the root, or another group.
enum class Group { Root, Ours, Other };
Group groupOf(QByteArrayView header) {
    const qsizetype close = header.indexOf(']');
    const QByteArrayView name = header.first(close < 0 ? header.size() : close).sliced(1).trimmed();
    if (name == "Settings" || name == "Setting%73" || name == "\xEF\xBB\xBFSettings")
        return Group::Ours;
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return Group::Root;
    return Group::Other;
}

const Fragment kValues[] = {
    {"v"},
    {" spaced out "},
    {"\"quoted\""},
    {"\"a;b\" ; comment"},
    {"x ; comment"},
    {"a,b"},
    {"a, \"b,c\" ,d"},
    {"\\x41\\101\\n\\t\\\"\\\\\\q"},
    {"\\v\\f"},
    {"\v\fv\f\v"},
    {"\" \vq\f\"\v"},
    {"a\v,\fb"},
    {"v\v; comment"},
    {"\\0\\0x"},
    {"\\x4"},
    {"ab\\x20\\t  "},
    {"\xC3\xA9\xE2\x82\xAC"},
    {"\xEF\xBB\xBF"
     "bom"},
    {"x\\{br}  continued"},
    {"\"multi{br}line\""},
    {"@@at"},
    {"@@a,@@b"},
    {"@String(ab)"},
    {"@ByteArray(a\\xe9)"},
    {"@Invalid()"},
    {"@plain"},
    {"@Rect(1 2 3)", Risk::Typed}, // text to QSettings, refused all the same
    {""},
    {"=eq=uals"},
    {"@x,y", Risk::Typed},
    {"a,@String(b)", Risk::Typed},
    {"@Rect(1 2 3 4)", Risk::Typed},
    {"@Size(1 2)", Risk::Typed},
    {"@Variant(\\0\\0\\0\\n\\0\\0\\0\\x2\\0x)", Risk::Typed},
    {"\"open", Risk::Swallows},
    {"trailing\\", Risk::Swallows},
};

const Fragment kOtherKeys[] = {
    {"a"},       {" b "},       {"Settings\\other"}, {"%67"},
    {"g\\h"},    {"sp ace"},    {"v\vk\fk"},         {"\xC3\xA9t\xC3\xA9"},
    {"\"q=k\""}, {"k%2Fslash"}, {"Other\\x"},
};

const char* const kOtherLines[] = {"; comment", "  ;c = 1", ";",  "no equals sign", "\t; tabbed",
                                   "",          "   ",      "\v", "\f; fed",        "\v\f ;c"};

// Our key as the editor writes it, as QSettings may also write it, and raw.
const char* const kOurSpellings[] = {
    "%C3%C4%BE%C9%B6%C7%CA%99",
    "%c3%c4%be%c9%b6%c7%ca%99",
    "%U00C3%C4%BE%C9%B6%C7%CA%99",
    "\xC3\x83\xC3\x84\xC2\xBE\xC3\x89\xC2\xB6\xC3\x87\xC3\x8A\xC2\x99",
    "%C3%C4%BE%C9%B6%C7%CA%99 ",
};
// Spelled with its group, which QSettings finds from the root section.
const char* const kRootPrefixes[] = {"Settings\\", "Settings%2F", "Settings/"};

struct Generated {
    QByteArray bytes;
    bool mayRefuse = false;
};

class Generator {
public:
    explicit Generator(quint32 seed)
        : m_random(seed) {}

    Generated next() {
        Generated g;
        m_group = Group::Root;
        if (chance(15)) {
            g.bytes += "\xEF\xBB\xBF";
            if (chance(50))
                g.bytes += pick({" ", "\t", "  ", "\v", "\f", "\f "});
        }
        int ours = pick({0, 1, 1, 2});
        const int steps = int(m_random() % 9);
        for (int step = 0; step < steps || ours > 0; ++step) {
            const int roll = int(m_random() % 100);
            if (step >= steps && m_group != Group::Ours && chance(70)) {
                g.bytes += "[Settings]" + lineBreak();
                m_group = Group::Ours;
            } else if (roll < 25) {
                const Fragment& header = chance(85) ? pick(kHeaders) : pick(kHidingHeaders);
                const QByteArray lead = blanks();
                g.bytes += lead + header.bytes + lineBreak();
                g.mayRefuse |= header.risk == Risk::Hides;
                // Only spaces and tabs are skipped at a line's start: after \v or \f this is a
                // line without '=', not a header.
                if (!lead.contains('\v') && !lead.contains('\f'))
                    m_group = groupOf(header.bytes);
            } else if (roll < 35 || (step >= steps && ours > 0)) {
                --ours;
                g.bytes += ourLine(g.mayRefuse) + lineBreak();
            } else if (roll < 75) {
                g.bytes += keyLine(pick(kOtherKeys).bytes, g.mayRefuse) + lineBreak();
            } else {
                g.bytes += pick(kOtherLines) + lineBreak();
            }
        }
        if (chance(20))
            g.bytes.chop(g.bytes.endsWith("\r\n") || g.bytes.endsWith("\n\r") ? 2 : 1);
        return g;
    }

private:
    bool chance(int percent) { return int(m_random() % 100) < percent; }
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) {
        return items[m_random() % N];
    }
    template <typename T> T pick(std::initializer_list<T> items) {
        return items.begin()[m_random() % items.size()];
    }
    QByteArray lineBreak() { return pick({"\n", "\n", "\n", "\r\n", "\r\n", "\r", "\n\r"}); }
    QByteArray blanks() { return pick({"", "", "", " ", "\t", " \t ", "\v", "\f", " \f\v\t"}); }

    QByteArray keyLine(const QByteArray& key, bool& mayRefuse, bool ours = false) {
        const Fragment& value = pick(kValues);
        mayRefuse |= value.risk == Risk::Swallows || (ours && value.risk == Risk::Typed);
        QByteArray v = value.bytes;
        v.replace("{br}", lineBreak());
        return blanks() + key + blanks() + '=' + blanks() + v;
    }

    QByteArray ourLine(bool& mayRefuse) {
        const QByteArray key = pick(kOurSpellings);
        if (m_group == Group::Root && chance(60)) {
            mayRefuse = true;
            return keyLine(pick(kRootPrefixes) + key, mayRefuse, true);
        }
        return keyLine(key, mayRefuse, m_group == Group::Ours);
    }

    std::mt19937 m_random;
    Group m_group = Group::Root;
};

// How QSettings reads the key: "<absent>", "<typed: name>", or the text it gives.
QString asText(const QVariant& value) {
    if (!value.isValid())
        return QStringLiteral("<absent>");
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return value.toString();
    case QMetaType::QStringList:
        return value.toStringList().join(QLatin1Char(','));
    default:
        return QStringLiteral("<typed: %1>").arg(QString::fromLatin1(value.typeName()));
    }
}

struct Readings {
    QStringList ofOurKey; // read alone, read in its group, read after all keys
    QMap<QString, QVariant> all;
    QMap<QString, QVariant> eachAlone; // every other key, each read without reading all first
};

// QSettings keeps a parsed file for a path; each reading gets a path of its own so no reading
// sees what another one parsed.
class QSettingsReader {
public:
    explicit QSettingsReader(const QString& dir)
        : m_dir(dir) {}

    // Every other key read alone: those of this file, or those given.
    Readings read(const QByteArray& bytes, const QString& key,
                  std::optional<QStringList> otherKeys = std::nullopt) {
        Readings r;
        const QString full = section + QLatin1Char('/') + key;
        {
            QSettings s(place(bytes), QSettings::IniFormat);
            r.ofOurKey << asText(s.value(full));
        }
        {
            QSettings s(place(bytes), QSettings::IniFormat);
            s.beginGroup(section);
            r.ofOurKey << asText(s.value(key));
        }
        {
            QSettings s(place(bytes), QSettings::IniFormat);
            for (const QString& k : s.allKeys())
                if (k != full)
                    r.all.insert(k, s.value(k));
            r.ofOurKey << asText(s.value(full));
        }
        QSettings s(place(bytes), QSettings::IniFormat);
        for (const QString& k : otherKeys.value_or(r.all.keys()))
            r.eachAlone.insert(k, s.value(k));
        return r;
    }

private:
    QString place(const QByteArray& bytes) {
        const QString path = m_dir + QStringLiteral("/%1.conf").arg(m_count++);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QString m_dir;
    int m_count = 0;
};

QByteArray shownBytes(const QByteArray& bytes) {
    return bytes.toPercentEncoding(" =[];,.-_@\\\"%/");
}

} // namespace

class TestIniText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Generated files judged against QSettings itself. Where its ways of reading the file agree,
    // the editor reads the key as QSettings gives it as text, and after the editor's write
    // QSettings reads every other key as before and ours as written. Where they disagree, or the
    // value is typed, the editor reads nothing and writes nothing.
    void agreesWithQSettings() {
        const quint32 seed = qEnvironmentVariableIsSet("QUARVEL_INI_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("QUARVEL_INI_SEED"))
                                 : 20261212u;
        const int files = qEnvironmentVariableIsSet("QUARVEL_INI_FILES")
                              ? qEnvironmentVariableIntValue("QUARVEL_INI_FILES")
                              : 3000;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QSettingsReader qsettings(dir.path());
        Generator generator(seed);
        const QString key = testing::hostileKey();
        const QString full = section + QLatin1Char('/') + key;
        const QString newValues[] = {testing::scrambled(QStringLiteral("12 Dec 2026")),
                                     QStringLiteral("@a, \"b\" ;c"), QStringLiteral(" x\\ ")};
        int written = 0;
        int refused = 0;
        int disagreeing = 0;
        QElapsedTimer timer;
        timer.start();
        for (int n = 0; n < files; ++n) {
            const Generated g = generator.next();
            const QByteArray context = "seed " + QByteArray::number(seed) + " file " +
                                       QByteArray::number(n) + ": " + shownBytes(g.bytes);
            const Readings before = qsettings.read(g.bytes, key);
            const std::optional<QString> ours = platform::ini::valueOf(g.bytes, section, key);
            const QString newValue = newValues[n % std::size(newValues)];
            const std::optional<QByteArray> after =
                platform::ini::withValue(g.bytes, section, key, newValue);

            const bool agreed = before.ofOurKey.count(before.ofOurKey.first()) == 3;
            const QString theirs = before.ofOurKey.first();
            disagreeing += agreed ? 0 : 1;
            if (!after) {
                ++refused;
                QVERIFY2(g.mayRefuse, context);
                QVERIFY2(!ours, context);
                continue;
            }
            ++written;
            QVERIFY2(agreed, context + " QSettings: " + before.ofOurKey.join(" | ").toUtf8());
            QVERIFY2(!theirs.startsWith(QLatin1String("<typed")), context);
            const QString expected = theirs == QLatin1String("<absent>") ? QString() : theirs;
            QVERIFY2(ours.value_or(QString()) == expected, context + " ours " +
                                                               ours.value_or("<none>").toUtf8() +
                                                               " QSettings " + theirs.toUtf8());

            const Readings now = qsettings.read(*after, key, before.all.keys());
            const QByteArray shownAfter = context + " -> " + shownBytes(*after);
            QVERIFY2(now.ofOurKey == QStringList(3, newValue),
                     shownAfter + " QSettings: " + now.ofOurKey.join(" | ").toUtf8());
            QVERIFY2(now.all == before.all, shownAfter);
            QVERIFY2(now.eachAlone == before.eachAlone, shownAfter);
            QCOMPARE(platform::ini::valueOf(*after, section, key), newValue);
        }
        qInfo("%d generated files compared in %lld ms: %d written, %d refused, %d read "
              "differently by QSettings' own ways of reading",
              files, static_cast<long long>(timer.elapsed()), written, refused, disagreeing);
        // The generator must keep reaching both sides of the judgement.
        QVERIFY(written > files / 2);
        QVERIFY(refused > 0 && disagreeing > 0);
    }
};

QTEST_GUILESS_MAIN(TestIniText)
#include "tst_ini_text.moc"
