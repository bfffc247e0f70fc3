// The refer-a-friend rules: the complaint a form earns, or the address that carries it.

#include "shell/Text.h"
#include "ui/dialogs/Referral.h"

#include "QuarvelConfig.h"

#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

using namespace quarvel;
using ui::ReferralForm;
using ui::referralFrom;

namespace {

// The message box's default text, a trailing CR LF included. It counts as a real message: the "all
// there" row passes with it. theExactAddress shows it carried whole into taf3 as %0D%0A.
const QString kMessage = QStringLiteral("Your Message\r\n"); // what the hidden box holds

// Scheme and configured host with no trailing slash. It is the front of every referral address,
// and with "/quarvel/" appended it is the value expected in taf6.
QString site() {
    return QLatin1String("http://") + config::mainHost();
}

// The longest referral the boxes let through, made of characters that take the most room once
// encoded: three bytes of UTF-8 each, nine characters of address.
ReferralForm longestForm() {
    // The friend's name uses the next code point so the two names differ. The two addresses put
    // "@a.b" at opposite ends, so both keep an @ and a dot and still differ at full length.
    const QChar wide(0x4E2D);
    return {QString(ui::kNameLength, wide),
            QString(ui::kEmailLength - 4, wide) + QStringLiteral("@a.b"),
            QString(ui::kMessageLength, wide), QString(ui::kNameLength, QChar(0x4E2E)),
            QStringLiteral("@a.b") + QString(ui::kEmailLength - 4, wide)};
}

} // namespace

class ReferralTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The column order differs from the field order of ReferralForm, where the message comes
    // third. Each row expects one complaint, or an empty string when the form passes.
    void complaints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("friendName");
        QTest::addColumn<QString>("friendEmail");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("complaint");

        const QString n = QStringLiteral("Ann");
        const QString f = QStringLiteral("Bob");
        const QString a = QStringLiteral("ann@example.com");
        const QString b = QStringLiteral("bob@example.org");
        const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
        const QString proper = QStringLiteral("Please Enter Proper Email Address");

        // The two placeholders differ, so the distinct-address check passes. The address check
        // then fails before the placeholder name is looked at. So the address checks run ahead of
        // the name check.
        QTest::newRow("untouched form")
            << QStringLiteral("Your Name") << QStringLiteral("Your Email Address")
            << QStringLiteral("Friend's Name") << QStringLiteral("Friend's Email Address")
            << kMessage << proper;
        // Two empty addresses are equal, so the distinct complaint comes first, ahead of the
        // missing @.
        QTest::newRow("both addresses empty")
            << n << QString() << f << QString() << kMessage << distinct;
        QTest::newRow("same address") << n << a << f << a << kMessage << distinct;
        // Blanks at the ends are trimmed before the addresses are compared, so these two count as
        // the same.
        QTest::newRow("same address but for blanks around it")
            << n << (QLatin1String("  ") + a) << f << (a + QLatin1String(" ")) << kMessage
            << distinct;
        // Equal placeholders earn the distinct complaint, not the proper-address one. The equality
        // check comes before the @ and dot checks.
        QTest::newRow("both address boxes hold the same placeholder")
            << n << QStringLiteral("Friend's Email Address") << f
            << QStringLiteral("Friend's Email Address") << kMessage << distinct;
        QTest::newRow("your address has no @")
            << n << QStringLiteral("ann.example.com") << f << b << kMessage << proper;
        QTest::newRow("friend's address has no @")
            << n << a << f << QStringLiteral("bob.example.org") << kMessage << proper;
        QTest::newRow("your address has no dot")
            << n << QStringLiteral("ann@example") << f << b << kMessage << proper;
        QTest::newRow("friend's address has no dot")
            << n << a << f << QStringLiteral("bob@example") << kMessage << proper;
        QTest::newRow("name still its placeholder")
            << QStringLiteral("Your Name") << a << f << b << kMessage
            << QStringLiteral("Please Enter Your Name");
        QTest::newRow("name only blanks") << QStringLiteral("   ") << a << f << b << kMessage
                                          << QStringLiteral("Please Enter Your Name");
        // The address checks run first (see "untouched form"), yet the name complaint is what
        // comes out. So addresses that differ only in letter case pass as distinct, and the
        // comparison is case-sensitive.
        QTest::newRow("addresses differ only in case, name missing")
            << QString() << QStringLiteral("Ann@example.com") << f << a << kMessage
            << QStringLiteral("Please Enter Your Name");
        QTest::newRow("message emptied")
            << n << a << f << b << QString() << QStringLiteral("Please Enter Your Message");
        // Blanks around the placeholder do not hide it.
        QTest::newRow("message its bare placeholder")
            << n << a << f << b << QStringLiteral(" Your Message ")
            << QStringLiteral("Please Enter Your Message");
        QTest::newRow("friend's name still its placeholder")
            << n << a << QStringLiteral("Friend's Name") << b << kMessage
            << QStringLiteral("Please Enter Your Friend's Name");
        QTest::newRow("friend's name empty") << n << a << QString() << b << kMessage
                                             << QStringLiteral("Please Enter Your Friend's Name");
        QTest::newRow("all there") << n << a << f << b << kMessage << QString();
    }
    void complaints() {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, friendName);
        QFETCH(QString, friendEmail);
        QFETCH(QString, message);
        QFETCH(QString, complaint);
        // Fields are given in ReferralForm order, with the message third, not in the column order
        // of the data table.
        const ui::Referral referral = referralFrom({name, email, message, friendName, friendEmail});
        QCOMPARE(referral.complaint, complaint);
        // A form earns either a complaint or an address, never both and never neither.
        QCOMPARE(referral.address.isEmpty(), !complaint.isEmpty());
    }

    // The name " Ann Lee " comes out trimmed, and its inner space is written as %20. The @ becomes
    // %40, and the CR LF of the message is kept. The taf6 value has its ':' and '/'
    // percent-encoded as well.
    void theExactAddress() {
        const ui::Referral referral =
            referralFrom({QStringLiteral(" Ann Lee "), QStringLiteral("ann@example.com"), kMessage,
                          QStringLiteral("Bob"), QStringLiteral("bob@example.org")});
        QCOMPARE(referral.address,
                 site() +
                     QLatin1String("/orvs-refer-a-friend.php?taf1=Ann%20Lee&taf2=ann%40example.com"
                                   "&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=bob%40example.org"
                                   "&taf6=http%3A%2F%2F") +
                     config::mainHost() + QLatin1String("%2Fquarvel%2F"));
    }

    // Each row keeps distinct addresses with an @ and a dot, and non-placeholder names, so every
    // form passes the checks. The test is then only about encoding.
    void typedValuesCannotBreakTheAddress_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("friendName");
        QTest::addColumn<QString>("friendEmail");

        QTest::newRow("parameter separators")
            << QStringLiteral("Tom & Jerry&taf5=evil@x.y") << QStringLiteral("a=b@c.d")
            << QStringLiteral("x=1&y=2") << QStringLiteral("=&=") << QStringLiteral("f&g@h.i");
        QTest::newRow("fragment and query marks")
            << QStringLiteral("#1 fan") << QStringLiteral("a#b@c.d")
            << QStringLiteral("why? #because") << QStringLiteral("?") << QStringLiteral("e?f@g.h");
        QTest::newRow("percent and plus signs")
            << QStringLiteral("100% sure %41%zz") << QStringLiteral("a+b@c.d")
            << QStringLiteral("1+1=2 %0D%0A") << QStringLiteral("C++ fan")
            << QStringLiteral("e%40f@g.h");
        QTest::newRow("blanks inside")
            << QStringLiteral("Mary  Ann  Smith") << QStringLiteral("a@b.c")
            << QStringLiteral("  lots   of   room  ") << QStringLiteral("Jo Jo")
            << QStringLiteral("d@e.f");
        QTest::newRow("line breaks") << QStringLiteral("Ann") << QStringLiteral("a@b.c")
                                     << QStringLiteral("Dear Bob,\r\n\r\nhave a look.\r\n")
                                     << QStringLiteral("Bob") << QStringLiteral("d@e.f");
        QTest::newRow("non-ASCII names")
            << QStringLiteral("Zoë Åström") << QStringLiteral("zoë@exämple.se")
            << QStringLiteral("Привет 😀 مرحبا") << QStringLiteral("山田 太郎")
            << QStringLiteral("taro@例え.jp");
    }
    void typedValuesCannotBreakTheAddress() {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, message);
        QFETCH(QString, friendName);
        QFETCH(QString, friendEmail);
        const QString address =
            referralFrom({name, email, message, friendName, friendEmail}).address;
        // StrictMode makes the URL invalid on a stray '%' or a forbidden character. A raw "%zz"
        // from the name would therefore fail here.
        const QUrl url(address, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(url.scheme(), QStringLiteral("http"));
        QCOMPARE(url.host(), config::mainHost());
        QCOMPARE(url.path(), QStringLiteral("/orvs-refer-a-friend.php"));
        // An unencoded '#' in any value would start a fragment and cut off the parameters after
        // it.
        QVERIFY(!url.hasFragment());
        // Only printable ASCII from '!' to '~' may appear. Spaces, line breaks and non-ASCII text
        // must therefore all arrive percent-encoded.
        for (QChar c : address)
            QVERIFY2(c.unicode() > 32 && c.unicode() < 127, qPrintable(address));

        // Exactly the six parameters, in order, each value as typed but for blanks at its ends.
        const QList<QPair<QString, QString>> expected{
            {QStringLiteral("taf1"), shell::trimBlanks(name)},
            {QStringLiteral("taf2"), shell::trimBlanks(email)},
            {QStringLiteral("taf3"), shell::trimBlanks(message)},
            {QStringLiteral("taf4"), shell::trimBlanks(friendName)},
            {QStringLiteral("taf5"), shell::trimBlanks(friendEmail)},
            {QStringLiteral("taf6"), site() + QLatin1String("/quarvel/")}};
        QCOMPARE(QUrlQuery(url).queryItems(QUrl::FullyDecoded), expected);
    }

    // Whatever fills the boxes to their limits, the address stays far below the 128 KiB that one
    // program argument (the browser's command line) can carry.
    void theLongestReferralFitsEasily() {
        // The longest form is itself valid, so it yields an address rather than a complaint.
        const QString address = referralFrom(longestForm()).address;
        QVERIFY(!address.isEmpty());
        // Each wide character becomes three %XX escapes, nine characters of address. So the
        // message alone adds nine times kMessageLength. The size is printed when the check fails.
        QVERIFY2(address.size() < 32 * 1024, qPrintable(QString::number(address.size())));
        // Decoding taf3 back to the full message shows nothing was cut off on the way.
        QCOMPARE(
            QUrlQuery(QUrl(address)).queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded),
            longestForm().message);
    }
};

// This suite needs no widgets, so it runs under a core application rather than a GUI one.
QTEST_GUILESS_MAIN(ReferralTest)
#include "tst_referral.moc"
