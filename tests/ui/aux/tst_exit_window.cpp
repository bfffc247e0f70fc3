// The exit window: its support message, its links, the refer-a-friend form and the way out.

#include "FakeServices.h"

#include "shell/Shutdown.h"
#include "shell/Text.h"
#include "ui/aux/TellAFriend.h"
#include "ui/aux/WebLinks.h"
#include "ui/aux/frmNagScreen2.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

using namespace quarvel;
using quarvel::testing::FakeServices;
using quarvel::ui::frmNagScreen2;

namespace {

// The rows write message text with CRLF line breaks, as the window reports it through
// messageText(); the edit gets plain LF instead, so each CRLF pair becomes one LF. For example,
// "Dear Bob,\r\n\r\nhave a look.\r\n" is put in as "Dear Bob,\n\nhave a look.\n". The parameter is
// taken by value, so replace changes only this copy.
QString crlfToEdit(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// Everything the user can see or type into, to tell whether a handler changed any of it.
QStringList formTexts(const frmNagScreen2& w) {
    // Seven entries in a fixed order, the check box's state as a word, so that a before-and-after
    // QCOMPARE of two lists shows which item a handler changed.
    return {w.txtName->text(),
            w.txtEmail->text(),
            w.txtFriendName->text(),
            w.txtFriendEmail->text(),
            w.messageText(),
            w.Label2->text(),
            w.Check1->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked")};
}

// Null when the window has no line edit of that name; focusRules checks for that, blankKeyRule
// relies on the name being right.
QLineEdit* boxNamed(frmNagScreen2& w, const QString& name) {
    return w.findChild<QLineEdit*>(name);
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that QtTest runs through
// the slot of the same name without the suffix.
class ExitWindowTest : public QObject {
    Q_OBJECT

    struct Shown {
        // Declared before the window, so it is destroyed after it: members go in reverse order,
        // and the window is built over these services.
        FakeServices fakes;
        std::unique_ptr<frmNagScreen2> window;
        Shown() {
            window = std::make_unique<frmNagScreen2>(fakes.services);
            // Showing and activating do not wait; tests that click or type into boxes wait for the
            // window to be active first.
            window->show();
            window->activateWindow();
        }
        // Lets a test write *w and w->txtName as if the holder were the window itself.
        frmNagScreen2& operator*() { return *window; }
        frmNagScreen2* operator->() { return window.get(); }
    };

    // Sets the boxes directly, with no focus change, so entering a box never takes a placeholder
    // away; the untouched-form row passes the placeholders in explicitly for that reason.
    static void fillForm(frmNagScreen2& w, const QString& name, const QString& email,
                         const QString& friendName, const QString& friendEmail) {
        w.txtName->setText(name);
        w.txtEmail->setText(email);
        w.txtFriendName->setText(friendName);
        w.txtFriendEmail->setText(friendEmail);
    }

private Q_SLOTS:
    void loadDrawsOneOfFourSupportMessages_data();
    void loadDrawsOneOfFourSupportMessages();
    void everyTextFitsItsPlace();
    void submitRules_data();
    void submitRules();
    void submitSendsTheExactAddressAndCanRepeat();
    void typedValuesCannotBreakTheAddress_data();
    void typedValuesCannotBreakTheAddress();
    void focusRules_data();
    void focusRules();
    void hiddenMessageBoxKeepsItsText();
    void blankKeyRule_data();
    void blankKeyRule();
    void linksOpenTheirPages();
    void leavingEndsTheProgram_data();
    void leavingEndsTheProgram();
    void closingTheMainWindowLeadsHereOnce_data();
    void closingTheMainWindowLeadsHereOnce();
};

// The expected messages agree with the draw times four, rounded down: 0.2499999 gives 0.9999996,
// so 0; 0.25 gives exactly 1; 0.99999994, the largest float below 1, gives 3.99999976, so 3.
void ExitWindowTest::loadDrawsOneOfFourSupportMessages_data() {
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("message");
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("just below a quarter") << 0.2499999f << 0;
    QTest::newRow("a quarter") << 0.25f << 1;
    QTest::newRow("a half") << 0.5f << 2;
    QTest::newRow("three quarters") << 0.75f << 3;
    QTest::newRow("largest draw") << 0.99999994f << 3;
}

void ExitWindowTest::loadDrawsOneOfFourSupportMessages() {
    QFETCH(float, draw);
    QFETCH(int, message);
    FakeServices fakes;
    // The fake hands out exactly this one draw; the next two checks prove the window seeds once
    // and consumes that draw while being built, no more.
    fakes.random.draws = {draw};
    frmNagScreen2 w(fakes.services);
    QCOMPARE(fakes.random.seeds, 1);
    QVERIFY(fakes.random.draws.empty());
    QCOMPARE(w.Label2->text(), frmNagScreen2::supportMessage(message));
    // Each plea names the maker and where its forum is.
    QVERIFY(w.Label2->text().contains(QLatin1String("Orvanta")));
    QVERIFY(w.Label2->text().contains(ui::mainSiteHost()));
    // The four messages must differ from one another, or the text would not tell which was drawn.
    for (int other = 0; other < 4; ++other)
        QVERIFY(other == message || frmNagScreen2::supportMessage(other) != w.Label2->text());
}

void ExitWindowTest::everyTextFitsItsPlace() {
    FakeServices fakes;
    frmNagScreen2 w(fakes.services);
    // Equal minimum and maximum sizes mean the user cannot resize the window, so the fixed layout
    // checked below is the only one shown.
    QCOMPARE(w.size(), QSize(741, 315));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(w.testAttribute(Qt::WA_ShowWithoutActivating));

    for (int n = 0; n < 4; ++n) {
        // Each message is tried in turn because the draw decides which one appears; a label fits
        // when the height it needs at its own width is no more than the height it has.
        w.Label2->setText(frmNagScreen2::supportMessage(n));
        QVERIFY2(w.Label2->heightForWidth(w.Label2->width()) <= w.Label2->height(),
                 qPrintable(QStringLiteral("support message %1 is cut off").arg(n)));
    }
    QVERIFY(w.Label3->heightForWidth(w.Label3->width()) <= w.Label3->height());
    QVERIFY(w.Check1->sizeHint().width() <= w.Check1->width());
    QVERIFY(w.Check1->text().contains(QLatin1String("Orvanta")));
    QVERIFY(w.Check1->text().contains(ui::mainSiteHost()));
    // Single-line controls fit when their preferred width is within their given width.
    for (QWidget* control :
         std::initializer_list<QWidget*>{w.Label1, w.lblGoToHome, w.cmdClose, w.cmdSubmit})
        QVERIFY2(control->sizeHint().width() <= control->width(),
                 qPrintable(control->objectName()));
    QVERIFY(w.lblGoToHome->sizeHint().height() <= w.lblGoToHome->height());
    // The message box lies wholly outside its frame, so the user never sees it.
    QVERIFY(!w.Frame2->rect().intersects(w.txtMessage->geometry()));
}

void ExitWindowTest::submitRules_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    // A null string keeps the loaded text; QStringLiteral("") is empty but not null and does clear
    // the box, which is why the check at the line that applies it uses isNull.
    QTest::addColumn<QString>("message"); // null: the text the box loads with
    QTest::addColumn<QString>("complaint");

    const QString n = QStringLiteral("Ann");
    const QString f = QStringLiteral("Bob");
    const QString a = QStringLiteral("ann@example.com");
    const QString b = QStringLiteral("bob@example.org");
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");

    // The rows show the order of the checks: two equal addresses, even empty ones, complain of
    // sameness before any check for @ and dot, and those come before the name. Addresses differing
    // only in case count as distinct, since that row passes on to the name complaint.
    QTest::newRow("untouched form")
        << QStringLiteral("Your Name") << QStringLiteral("Your Email Address")
        << QStringLiteral("Friend's Name") << QStringLiteral("Friend's Email Address") << QString()
        << proper;
    QTest::newRow("both addresses empty")
        << n << QString() << f << QString() << QString() << distinct;
    QTest::newRow("same address") << n << a << f << a << QString() << distinct;
    QTest::newRow("same address but for blanks around it")
        << n << (QLatin1String("  ") + a) << f << (a + QLatin1String(" ")) << QString() << distinct;
    QTest::newRow("both untouched address boxes hold the same placeholder")
        << n << QStringLiteral("Friend's Email Address") << f
        << QStringLiteral("Friend's Email Address") << QString() << distinct;
    QTest::newRow("your address has no @")
        << n << QStringLiteral("ann.example.com") << f << b << QString() << proper;
    QTest::newRow("friend's address has no @")
        << n << a << f << QStringLiteral("bob.example.org") << QString() << proper;
    QTest::newRow("your address has no dot")
        << n << QStringLiteral("ann@example") << f << b << QString() << proper;
    QTest::newRow("friend's address has no dot")
        << n << a << f << QStringLiteral("bob@example") << QString() << proper;
    QTest::newRow("name still its placeholder")
        << QStringLiteral("Your Name") << a << f << b << QString()
        << QStringLiteral("Please Enter Your Name");
    // A name of blanks alone counts as missing, like the placeholder.
    QTest::newRow("name only blanks") << QStringLiteral("   ") << a << f << b << QString()
                                      << QStringLiteral("Please Enter Your Name");
    QTest::newRow("addresses differ only in case, name missing")
        << QString() << QStringLiteral("Ann@example.com") << f << a << QString()
        << QStringLiteral("Please Enter Your Name");
    QTest::newRow("message emptied")
        << n << a << f << b << QStringLiteral("") << QStringLiteral("Please Enter Your Message");
    // The blanks around the placeholder are ignored, so this counts as no message.
    QTest::newRow("message its bare placeholder")
        << n << a << f << b << QStringLiteral(" Your Message ")
        << QStringLiteral("Please Enter Your Message");
    QTest::newRow("friend's name still its placeholder")
        << n << a << QStringLiteral("Friend's Name") << b << QString()
        << QStringLiteral("Please Enter Your Friend's Name");
    QTest::newRow("friend's name empty") << n << a << QString() << b << QString()
                                         << QStringLiteral("Please Enter Your Friend's Name");
}

void ExitWindowTest::submitRules() {
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, message);
    QFETCH(QString, complaint);

    Shown w;
    fillForm(*w, name, email, friendName, friendEmail);
    if (!message.isNull())
        w->txtMessage->setPlainText(crlfToEdit(message));
    const QStringList before = formTexts(*w);

    // Exactly one complaint must appear, critical with an OK button, and nothing may reach the
    // browser, the form or the window's visibility.
    QTest::mouseClick(w->cmdSubmit, Qt::LeftButton);

    QCOMPARE(w.fakes.messages.shown.size(), 1);
    const auto& shown = w.fakes.messages.shown.first();
    QCOMPARE(shown.text, complaint);
    QCOMPARE(shown.icon, platform::MessageBoxes::Icon::Critical);
    QCOMPARE(shown.buttons, platform::MessageBoxes::Buttons::Ok);
    QCOMPARE(shown.caption, QStringLiteral("Quarvel"));
    QVERIFY(w.fakes.browser.opened.isEmpty());
    QCOMPARE(formTexts(*w), before);
    QVERIFY(w->isVisible());
}

void ExitWindowTest::submitSendsTheExactAddressAndCanRepeat() {
    Shown w;
    // Mouse clicks give focus only to an active window, and the placeholders vanish only on
    // entering a box.
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    // Typed as a user would: entering each box takes its placeholder away.
    const std::pair<QLineEdit*, const char*> typing[] = {{w->txtName, " Ann Lee "},
                                                         {w->txtEmail, "ann@example.com"},
                                                         {w->txtFriendName, "Bob"},
                                                         {w->txtFriendEmail, "bob@example.org"}};
    for (const auto& [box, text] : typing) {
        QTest::mouseClick(box, Qt::LeftButton);
        // Focus confirms the click entered the box, which is what cleared its placeholder before
        // the typing.
        QVERIFY(box->hasFocus());
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    QTest::mouseClick(w->cmdSubmit, Qt::LeftButton);

    const QString host = ui::mainSiteHost();
    // The name is sent trimmed ("Ann Lee", not " Ann Lee "), blanks become %20 and @ becomes %40;
    // the message box still holds its loaded "Your Message\r\n", sent as %0D%0A; taf6 is the
    // catalogue address with every colon and slash encoded.
    const QString expected =
        QLatin1String("http://") + host +
        QLatin1String("/orvs-refer-a-friend.php?taf1=Ann%20Lee&taf2=ann%40example.com"
                      "&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=bob%40example.org"
                      "&taf6=http%3A%2F%2F") +
        host + QLatin1String("%2Fquarvel%2F");
    QVERIFY(w.fakes.messages.shown.isEmpty());
    QCOMPARE(w.fakes.browser.opened, QStringList{expected});
    // The recorded fields keep the trimmed name and the message with its CRLF, matching what was
    // sent.
    QCOMPARE(ui::referralFields().yourName, QStringLiteral("Ann Lee"));
    QCOMPARE(ui::referralFields().message, QStringLiteral("Your Message\r\n"));

    // The form stays as it is and may be sent again; a browser that fails changes nothing.
    QCOMPARE(w->txtName->text(), QStringLiteral(" Ann Lee "));
    w.fakes.browser.succeed = false;
    // Alt+N reaches the Submit button through its access key, which clicks on a timer, hence the
    // retrying comparison below.
    QTest::keyClick(w->cmdSubmit, Qt::Key_N, Qt::AltModifier);
    // A second identical address proves the first send changed nothing in the form, and the failed
    // browser raised no complaint.
    QTRY_COMPARE(w.fakes.browser.opened, (QStringList{expected, expected}));
    QVERIFY(w.fakes.messages.shown.isEmpty());
    QVERIFY(w->isVisible());
}

void ExitWindowTest::typedValuesCannotBreakTheAddress_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");

    // Each row aims at characters with a meaning in a URL query: & and = split parameters, # and ?
    // start a fragment or query, % and + are decoding marks, blanks and line breaks must be
    // encoded, and non-ASCII text must survive as UTF-8.
    QTest::newRow("parameter separators")
        << QStringLiteral("Tom & Jerry&taf5=evil@x.y") << QStringLiteral("a=b@c.d")
        << QStringLiteral("x=1&y=2") << QStringLiteral("=&=") << QStringLiteral("f&g@h.i");
    QTest::newRow("fragment and query marks")
        << QStringLiteral("#1 fan") << QStringLiteral("a#b@c.d") << QStringLiteral("why? #because")
        << QStringLiteral("?") << QStringLiteral("e?f@g.h");
    QTest::newRow("percent and plus signs")
        << QStringLiteral("100% sure %41%zz") << QStringLiteral("a+b@c.d")
        << QStringLiteral("1+1=2 %0D%0A") << QStringLiteral("C++ fan")
        << QStringLiteral("e%40f@g.h");
    QTest::newRow("blanks inside") << QStringLiteral("Mary  Ann  Smith") << QStringLiteral("a@b.c")
                                   << QStringLiteral("  lots   of   room  ")
                                   << QStringLiteral("Jo Jo") << QStringLiteral("d@e.f");
    QTest::newRow("line breaks") << QStringLiteral("Ann") << QStringLiteral("a@b.c")
                                 << QStringLiteral("Dear Bob,\r\n\r\nhave a look.\r\n")
                                 << QStringLiteral("Bob") << QStringLiteral("d@e.f");
    QTest::newRow("non-ASCII names")
        << QStringLiteral("Zoë Åström") << QStringLiteral("zoë@exämple.se")
        << QStringLiteral("Привет 😀 مرحبا") << QStringLiteral("山田 太郎")
        << QStringLiteral("taro@例え.jp");
}

void ExitWindowTest::typedValuesCannotBreakTheAddress() {
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);

    Shown w;
    fillForm(*w, name, email, friendName, friendEmail);
    w->txtMessage->setPlainText(crlfToEdit(message));
    QTest::mouseClick(w->cmdSubmit, Qt::LeftButton);
    QVERIFY(w.fakes.messages.shown.isEmpty());
    QCOMPARE(w.fakes.browser.opened.size(), 1);

    const QString address = w.fakes.browser.opened.first();
    // Strict mode makes any character left unencoded turn the URL invalid rather than be silently
    // fixed.
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.scheme(), QStringLiteral("http"));
    QCOMPARE(url.host(), ui::mainSiteHost());
    QCOMPARE(url.path(), QStringLiteral("/orvs-refer-a-friend.php"));
    QVERIFY(!url.hasFragment());
    // Every character of the address must be visible ASCII, so blanks, line breaks and non-ASCII
    // text all went out percent-encoded.
    for (QChar c : address)
        QVERIFY2(c.unicode() > 32 && c.unicode() < 127, qPrintable(address));

    // Exactly the six parameters, in order, each value as typed but for blanks at its ends.
    const QList<QPair<QString, QString>> expected{
        {QStringLiteral("taf1"), shell::trimBlanks(name)},
        {QStringLiteral("taf2"), shell::trimBlanks(email)},
        {QStringLiteral("taf3"), shell::trimBlanks(message)},
        {QStringLiteral("taf4"), shell::trimBlanks(friendName)},
        {QStringLiteral("taf5"), shell::trimBlanks(friendEmail)},
        {QStringLiteral("taf6"),
         QLatin1String("http://") + ui::mainSiteHost() + QLatin1String("/quarvel/")}};
    // The list comparison checks count, order and each fully decoded value, so a typed & or = that
    // split or added a parameter would fail here.
    QCOMPARE(QUrlQuery(url).queryItems(QUrl::FullyDecoded), expected);
}

void ExitWindowTest::focusRules_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("your name") << QStringLiteral("txtName") << QStringLiteral("Your Name");
    QTest::newRow("your address") << QStringLiteral("txtEmail")
                                  << QStringLiteral("Your Email Address");
    QTest::newRow("friend's name")
        << QStringLiteral("txtFriendName") << QStringLiteral("Friend's Name");
    QTest::newRow("friend's address")
        << QStringLiteral("txtFriendEmail") << QStringLiteral("Friend's Email Address");
}

void ExitWindowTest::focusRules() {
    QFETCH(QString, box);
    QFETCH(QString, placeholder);
    Shown w;
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    QLineEdit* edit = boxNamed(*w, box);
    QVERIFY(edit);
    // Coming up does not put the focus into a box, so no placeholder is lost on the way.
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QCOMPARE(edit->text(), placeholder);

    // Entering a box that holds its placeholder empties it; leaving it empty by Tab puts the
    // placeholder back.
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), QString());
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(!edit->hasFocus());
    QCOMPARE(edit->text(), placeholder);

    // Blanks around the placeholder still make it a placeholder, and a box of blanks is empty.
    edit->setText(QLatin1String("  ") + placeholder + QLatin1String(" "));
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(edit->text(), QString());
    // Three blanks typed and left count as empty, so the placeholder returns.
    QTest::keyClicks(edit, QStringLiteral("   "));
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), placeholder);

    // Text of the user's own stays when the box is left, and is not taken when it is entered.
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(placeholder + QLatin1String("s"));
    // Shift+Tab leaves the box by the keyboard; the text differs from the placeholder by one
    // letter, so neither leaving nor entering touches it.
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(edit->text(), placeholder + QLatin1String("s"));
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(edit->text(), placeholder + QLatin1String("s"));

    // Switching to another window is no move inside the form: an emptied box stays empty.
    edit->clear();
    // Losing activation to another window is not treated as leaving the box, and on reactivation
    // the focus returns to the same box, still empty.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(edit->text(), QString());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), QString());
}

void ExitWindowTest::hiddenMessageBoxKeepsItsText() {
    Shown w;
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    // The box is loaded with the placeholder plus CRLF, so it differs from the bare placeholder.
    QCOMPARE(w->messageText(), QStringLiteral("Your Message\r\n"));
    // Its line break makes the text differ from the placeholder, so entering keeps it.
    w->txtMessage->setFocus(Qt::MouseFocusReason);
    QVERIFY(w->txtMessage->hasFocus());
    QCOMPARE(w->messageText(), QStringLiteral("Your Message\r\n"));
    // Emptied and left, the box gets back the bare placeholder without a line break; entering it
    // then clears it, since it now equals the placeholder exactly.
    w->txtMessage->clear();
    w->cmdClose->setFocus(Qt::TabFocusReason);
    QCOMPARE(w->messageText(), QStringLiteral("Your Message"));
    w->txtMessage->setFocus(Qt::MouseFocusReason);
    QCOMPARE(w->messageText(), QString());
}

void ExitWindowTest::blankKeyRule_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("refusesBlanks");
    QTest::newRow("your address") << QStringLiteral("txtEmail") << true;
    QTest::newRow("friend's address") << QStringLiteral("txtFriendEmail") << true;
    QTest::newRow("your name") << QStringLiteral("txtName") << false;
    QTest::newRow("friend's name") << QStringLiteral("txtFriendName") << false;
}

void ExitWindowTest::blankKeyRule() {
    QFETCH(QString, box);
    QFETCH(bool, refusesBlanks);
    Shown w;
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    QLineEdit* edit = boxNamed(*w, box);
    // While the complaint is up the focus is elsewhere; afterwards it must be back in the box.
    w.fakes.messages.onShow = [&] { w->cmdSubmit->setFocus(Qt::OtherFocusReason); };

    QTest::mouseClick(edit, Qt::LeftButton);
    // The typed text holds four blanks: at its start, after "a", after "c" and at its end.
    QTest::keyClicks(edit, QStringLiteral(" a b@c d.e "));

    if (refusesBlanks) {
        // Each of the four blanks is refused with its own complaint, leaving only the other
        // characters.
        QCOMPARE(edit->text(), QStringLiteral("ab@cd.e"));
        QCOMPARE(w.fakes.messages.shown.size(), 4);
        for (const auto& shown : w.fakes.messages.shown) {
            QCOMPARE(shown.text, QStringLiteral("Email Address Cannot Contain Space"));
            QCOMPARE(shown.icon, platform::MessageBoxes::Icon::Critical);
            QCOMPARE(shown.buttons, platform::MessageBoxes::Buttons::Ok);
            QCOMPARE(shown.caption, QStringLiteral("Quarvel"));
        }
    } else {
        // Name boxes accept blanks as typed, trimming happening only when the form is sent.
        QCOMPARE(edit->text(), QStringLiteral(" a b@c d.e "));
        QVERIFY(w.fakes.messages.shown.isEmpty());
    }
    // The focus was moved to Submit while each complaint was up; it must be back in the box for
    // typing to go on.
    QVERIFY(edit->hasFocus());
}

void ExitWindowTest::linksOpenTheirPages() {
    Shown w;
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    const QString forum = ui::webAddress(ui::WebLink::HomePageLink);

    // The check box acts as a link to the forum: a click opens the page and leaves it unticked.
    QTest::mouseClick(w->Check1, Qt::LeftButton);
    QCOMPARE(w.fakes.browser.opened, QStringList{forum});
    QVERIFY(!w->Check1->isChecked());
    // Again from the keyboard: a link every time, never a ticked box.
    QVERIFY(w->Check1->hasFocus());
    QTest::keyClick(w->Check1, Qt::Key_Space);
    QCOMPARE(w.fakes.browser.opened, (QStringList{forum, forum}));
    QVERIFY(!w->Check1->isChecked());

    // The label opens the software catalogue page, a third address in the list.
    QTest::mouseClick(w->lblGoToHome, Qt::LeftButton);
    QCOMPARE(w.fakes.browser.opened.last(), ui::webAddress(ui::WebLink::SoftwareCatalogueLink));
    QCOMPARE(w.fakes.browser.opened.size(), 3);
    QVERIFY(w.fakes.messages.shown.isEmpty());
    // Following links neither complains nor ends the program.
    QVERIFY(w.fakes.process.exits.isEmpty());
}

void ExitWindowTest::leavingEndsTheProgram_data() {
    // 0 is a mouse click on Exit, 1 is Alt+X sent to the window, 2 is closing the window directly.
    QTest::addColumn<int>("way");
    QTest::newRow("Exit button clicked") << 0;
    QTest::newRow("Exit by its access key") << 1;
    QTest::newRow("window closed") << 2;
}

void ExitWindowTest::leavingEndsTheProgram() {
    QFETCH(int, way);
    FakeServices fakes;
    std::unique_ptr<frmNagScreen2> window;
    // showOnce builds the window into the given pointer and shows it; the test then activates it
    // so key presses reach it.
    frmNagScreen2::showOnce(fakes.services, window);
    QVERIFY(window && window->isVisible());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(fakes.process.exits.isEmpty());

    if (way == 0)
        QTest::mouseClick(window->cmdClose, Qt::LeftButton);
    else if (way == 1)
        QTest::keyClick(window.get(), Qt::Key_X, Qt::AltModifier);
    else
        window->close();

    // An access key presses its button a moment later.
    QTRY_VERIFY(!fakes.process.exits.isEmpty());
    // The program is asked to end with status 0, a normal exit.
    QCOMPARE(fakes.process.exits.first(), 0);
    // The walk closed the window it was registered as.
    QVERIFY(!window->isVisible());
}

void ExitWindowTest::closingTheMainWindowLeadsHereOnce_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("close request") << false;
    QTest::newRow("File, Exit") << true;
}

void ExitWindowTest::closingTheMainWindowLeadsHereOnce() {
    QFETCH(bool, byMenu);
    FakeServices fakes;
    std::unique_ptr<frmNagScreen2> exitWindow;
    ui::frmMain main(fakes.services);
    // The main window is registered, and its unload handler opens the exit window through the same
    // showOnce used by the Exit tests.
    shell::registerLoadedWindow(&main);
    main.setUnloadHandler([&] { frmNagScreen2::showOnce(fakes.services, exitWindow); });
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    // Both ways go through the unload handler, hidden by the main window's close, leaving the exit
    // window up with the program still running.
    if (byMenu)
        main.mnuExit->trigger();
    else
        QVERIFY(main.close());
    QVERIFY(!main.isVisible());
    QVERIFY(exitWindow);
    QVERIFY(exitWindow->isVisible());
    QVERIFY(fakes.process.exits.isEmpty());
    const frmNagScreen2* first = exitWindow.get();

    // However often the main window is closed again, there is one exit window.
    main.show();
    main.close();
    QCOMPARE(exitWindow.get(), first);
    QVERIFY(fakes.process.exits.isEmpty());

    // Only leaving the exit window ends the program, and it hides the window without replacing it.
    QTest::mouseClick(exitWindow->cmdClose, Qt::LeftButton);
    QCOMPARE(exitWindow.get(), first);
    QVERIFY(!fakes.process.exits.isEmpty());
    QVERIFY(!exitWindow->isVisible());
}

// Builds the application object QtTest needs for widgets and runs every private slot; the moc
// include supplies the meta-object code for a Q_OBJECT class declared in this source file.
QTEST_MAIN(ExitWindowTest)
#include "tst_exit_window.moc"
