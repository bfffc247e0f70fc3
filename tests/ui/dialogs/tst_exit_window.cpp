// The exit window: its support message, its links, the refer-a-friend form and the way out.

#include "FakeServices.h"
#include "Widgets.h"

#include "ui/dialogs/ExitWindow.h"
#include "ui/dialogs/Referral.h"

#include "QuarvelConfig.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace quarvel;
using quarvel::testing::FakeServices;
using quarvel::testing::named;
using quarvel::ui::ExitWindow;

namespace {

// The window's controls by their names.
struct Controls {
    // Looks up each control by object name. Controls holds raw pointers and deletes none of them,
    // so it is only usable while the window it was built from is alive.
    explicit Controls(const QWidget& w)
        : title(named<QLabel>(&w, QStringLiteral("Label1")))
        , plea(named<QLabel>(&w, QStringLiteral("Label2")))
        , otherPrograms(named<QLabel>(&w, QStringLiteral("Label3")))
        , forumBox(named<QCheckBox>(&w, QStringLiteral("Check1")))
        , cmdClose(named<QPushButton>(&w, QStringLiteral("cmdClose")))
        , cmdSubmit(named<QPushButton>(&w, QStringLiteral("cmdSubmit")))
        , referralForm(named<QGroupBox>(&w, QStringLiteral("Frame2")))
        , txtName(named<QLineEdit>(&w, QStringLiteral("txtName")))
        , txtEmail(named<QLineEdit>(&w, QStringLiteral("txtEmail")))
        , txtFriendName(named<QLineEdit>(&w, QStringLiteral("txtFriendName")))
        , txtFriendEmail(named<QLineEdit>(&w, QStringLiteral("txtFriendEmail")))
        , txtMessage(named<QPlainTextEdit>(&w, QStringLiteral("txtMessage")))
        , lblGoToHome(named<QLabel>(&w, QStringLiteral("lblGoToHome"))) {}
    QLabel* title;
    QLabel* plea;
    QLabel* otherPrograms;
    QCheckBox* forumBox;
    QPushButton* cmdClose;
    QPushButton* cmdSubmit;
    QGroupBox* referralForm;
    QLineEdit* txtName;
    QLineEdit* txtEmail;
    QLineEdit* txtFriendName;
    QLineEdit* txtFriendEmail;
    QPlainTextEdit* txtMessage;
    QLabel* lblGoToHome;

    // Reads the message box with each '\n' turned into "\r\n", working on a copy so the box is
    // untouched. For example, a box holding "Your Message\n" reads as "Your Message\r\n", which is
    // the form hiddenMessageBoxKeepsItsText compares against.
    QString messageText() const {
        return txtMessage->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    // Everything the user can see or type into, to tell whether a handler changed any of it.
    QStringList formTexts() const {
        // Seven strings in a fixed order, so two snapshots compare element by element. The check
        // box is turned into the word "checked" or "unchecked" so it fits in the string list.
        return {txtName->text(),
                txtEmail->text(),
                txtFriendName->text(),
                txtFriendEmail->text(),
                messageText(),
                plea->text(),
                forumBox->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked")};
    }
};

} // namespace

// Each private slot is a Qt Test function. A slot ending in _data adds the rows that its namesake
// runs once per row, reading the columns with QFETCH.
class ExitWindowTest : public QObject {
    Q_OBJECT

    struct Shown {
        // Declared first so it is built before the window that takes fakes.services. Members are
        // destroyed in reverse order, so it also outlives that window.
        FakeServices fakes;
        std::unique_ptr<ExitWindow> window;
        // Built from the window after the window exists, and destroyed before it because it is
        // declared later.
        std::unique_ptr<Controls> controls;
        // Shows and activates the window so clicks and keys can reach it. Tests that need focus
        // still wait with qWaitForWindowActive, because activation is up to the window system and
        // need not be immediate.
        Shown() {
            window = std::make_unique<ExitWindow>(fakes.services);
            controls = std::make_unique<Controls>(*window);
            window->show();
            window->activateWindow();
        }
        // Lets a test write w->cmdSubmit for a control, while w.fakes and w.window still reach the
        // Shown members directly.
        Controls* operator->() { return controls.get(); }
    };

    // setText moves no focus, so the values land exactly as given, placeholders included. This
    // differs from the typing in submitSendsTheExactAddressAndCanRepeat, where clicking into a box
    // clears its placeholder first.
    static void fillForm(Controls& w, const QString& name, const QString& email,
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
    void boxesStopAtTheirLimits_data();
    void boxesStopAtTheirLimits();
    void focusRules_data();
    void focusRules();
    void hiddenMessageBoxKeepsItsText();
    void blankKeyRule_data();
    void blankKeyRule();
    void linksOpenTheirPages();
    void waysOut_data();
    void waysOut();
};

void ExitWindowTest::loadDrawsOneOfFourSupportMessages_data() {
    // The draw is the float the fake random source hands out. The expected message index steps up
    // at each quarter: a draw in [0, 0.25) gives message 0, and 0.25 gives message 1.
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("message");
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("just below a quarter") << 0.2499999f << 0;
    QTest::newRow("a quarter") << 0.25f << 1;
    QTest::newRow("a half") << 0.5f << 2;
    QTest::newRow("three quarters") << 0.75f << 3;
    // 0.99999994 is the largest float below 1, so it must still land on the last message, index 3,
    // and never run past it.
    QTest::newRow("largest draw") << 0.99999994f << 3;
}

void ExitWindowTest::loadDrawsOneOfFourSupportMessages() {
    QFETCH(float, draw);
    QFETCH(int, message);
    FakeServices fakes;
    // Exactly one draw is queued, so a second draw during loading would find the queue empty.
    fakes.random.draws = {draw};
    ExitWindow window(fakes.services);
    const Controls w(window);
    // The window seeds the random source once while it is being built, before anyone shows it.
    QCOMPARE(fakes.random.seeds, 1);
    // The single queued draw was used up in picking the message.
    QVERIFY(fakes.random.draws.empty());
    QCOMPARE(w.plea->text(), ExitWindow::supportMessage(message));
    // Each plea names the maker and where its forum is.
    QVERIFY(w.plea->text().contains(QLatin1String("Orvanta")));
    QVERIFY(w.plea->text().contains(config::mainHost()));
    // The shown text matches no other message, so the four messages are distinct at least from the
    // one chosen.
    for (int other = 0; other < 4; ++other)
        QVERIFY(other == message || ExitWindow::supportMessage(other) != w.plea->text());
}

void ExitWindowTest::everyTextFitsItsPlace() {
    // The window is never shown here. Sizes and size hints are checked on the constructed layout
    // alone.
    FakeServices fakes;
    ExitWindow window(fakes.services);
    const Controls w(window);
    QCOMPARE(window.size(), QSize(741, 315));
    // Equal minimum and maximum sizes mean the window cannot be resized, so the fixed layout
    // checked below is the only one the user sees.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.windowTitle(), QStringLiteral(QUARVEL_TITLE));
    QCOMPARE(w.title->text(), QStringLiteral(QUARVEL_TITLE));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.testAttribute(Qt::WA_ShowWithoutActivating));

    // Each of the four messages is put into the label in turn. The height that word wrap needs at
    // the label's present width must not exceed its height.
    for (int n = 0; n < 4; ++n) {
        w.plea->setText(ExitWindow::supportMessage(n));
        QVERIFY2(w.plea->heightForWidth(w.plea->width()) <= w.plea->height(),
                 qPrintable(QStringLiteral("support message %1 is cut off").arg(n)));
    }
    QVERIFY(w.otherPrograms->heightForWidth(w.otherPrograms->width()) <= w.otherPrograms->height());
    QVERIFY(w.forumBox->sizeHint().width() <= w.forumBox->width());
    QVERIFY(w.forumBox->text().contains(QLatin1String("Orvanta")));
    QVERIFY(w.forumBox->text().contains(config::mainHost()));
    // These single-line controls must be at least as wide as their preferred width. The object
    // name in the failure text tells which control failed.
    for (QWidget* control :
         std::initializer_list<QWidget*>{w.title, w.lblGoToHome, w.cmdClose, w.cmdSubmit})
        QVERIFY2(control->sizeHint().width() <= control->width(),
                 qPrintable(control->objectName()));
    QVERIFY(w.lblGoToHome->sizeHint().height() <= w.lblGoToHome->height());
    // The message box lies wholly outside its frame, so the user never sees it.
    QVERIFY(!w.referralForm->rect().intersects(w.txtMessage->geometry()));
}

// The rules themselves are the referral's (tst_referral); here, how the window carries them out.
void ExitWindowTest::submitRules_data() {
    // Four box values, the message override and the complaint expected for that form.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("message"); // null: the text the box loads with
    // The exact text of the one complaint the window must show.
    QTest::addColumn<QString>("complaint");

    // Valid names and distinct addresses, so each row gets past every check except the one it
    // breaks.
    const QString n = QStringLiteral("Ann");
    const QString f = QStringLiteral("Bob");
    const QString a = QStringLiteral("ann@example.com");
    const QString b = QStringLiteral("bob@example.org");

    // With every box still holding its placeholder, the first complaint reached concerns the
    // address.
    QTest::newRow("untouched form")
        << QStringLiteral("Your Name") << QStringLiteral("Your Email Address")
        << QStringLiteral("Friend's Name") << QStringLiteral("Friend's Email Address") << QString()
        << QStringLiteral("Please Enter Proper Email Address");
    // Two empty addresses are equal, so the complaint asks for distinct addresses rather than for
    // any address.
    QTest::newRow("both addresses empty")
        << n << QString() << f << QString() << QString()
        << QStringLiteral("Please Enter Distinct Email Addresses");
    QTest::newRow("name still its placeholder")
        << QStringLiteral("Your Name") << a << f << b << QString()
        << QStringLiteral("Please Enter Your Name");
    QTest::newRow("hidden message box emptied")
        << n << a << f << b << QStringLiteral("") << QStringLiteral("Please Enter Your Message");
    QTest::newRow("friend's name empty") << n << a << QString() << b << QString()
                                         << QStringLiteral("Please Enter Your Friend's Name");
}

void ExitWindowTest::submitRules() {
    // Each row types the four boxes as given, optionally replaces the hidden message, clicks
    // Submit once and expects exactly one complaint. Nothing else may change: no page is opened,
    // the form is unchanged and the window stays up.
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, message);
    QFETCH(QString, complaint);

    Shown w;
    fillForm(*w.controls, name, email, friendName, friendEmail);
    // A null row value means the box keeps whatever it was loaded with.
    if (!message.isNull())
        w->txtMessage->setPlainText(message);
    // Taken just before the click, so any edit the refusal makes shows up as a difference.
    const QStringList before = w->formTexts();

    QTest::mouseClick(w->cmdSubmit, Qt::LeftButton);

    QCOMPARE(w.fakes.messages.shown.size(), 1);
    const auto& shown = w.fakes.messages.shown.first();
    QCOMPARE(shown.text, complaint);
    QCOMPARE(shown.icon, platform::MessageBoxes::Icon::Critical);
    QCOMPARE(shown.buttons, platform::MessageBoxes::Buttons::Ok);
    QCOMPARE(shown.caption, QStringLiteral("Quarvel"));
    QCOMPARE(shown.owner, w.window.get()); // stands above the window that asks
    QVERIFY(w.fakes.browser.opened.isEmpty());
    QCOMPARE(w->formTexts(), before);
    QVERIFY(w.window->isVisible());
}

void ExitWindowTest::submitSendsTheExactAddressAndCanRepeat() {
    Shown w;
    // Waiting for activation lets the clicks below put the focus into each box.
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    // Typed as a user would: entering each box takes its placeholder away.
    const std::pair<QLineEdit*, const char*> typing[] = {{w->txtName, " Ann Lee "},
                                                         {w->txtEmail, "ann@example.com"},
                                                         {w->txtFriendName, "Bob"},
                                                         {w->txtFriendEmail, "bob@example.org"}};
    // Clicking into each box first clears its placeholder; the keys then type the value into the
    // empty box.
    for (const auto& [box, text] : typing) {
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->hasFocus());
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    QTest::mouseClick(w->cmdSubmit, Qt::LeftButton);

    const QString host = config::mainHost();
    // The address is percent-encoded: spaces become %20, '@' becomes %40, CR LF becomes %0D%0A,
    // and ':' and '/' become %3A and %2F. The name is sent trimmed as "Ann Lee". The message is
    // the loaded "Your Message" with its line break, because the hidden box was never touched.
    const QString expected =
        QLatin1String("http://") + host +
        QLatin1String("/orvs-refer-a-friend.php?taf1=Ann%20Lee&taf2=ann%40example.com"
                      "&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=bob%40example.org"
                      "&taf6=http%3A%2F%2F") +
        host + QLatin1String("%2Fquarvel%2F");
    QVERIFY(w.fakes.messages.shown.isEmpty());
    QCOMPARE(w.fakes.browser.opened, QStringList{expected});

    // The form stays as it is and may be sent again; a browser that fails changes nothing.
    QCOMPARE(w->txtName->text(), QStringLiteral(" Ann Lee "));
    // The fake browser now reports failure on the next opening.
    w.fakes.browser.succeed = false;
    // Alt+N is Submit's access key. The press lands a moment later, hence the polling comparison
    // on the next line.
    QTest::keyClick(w->cmdSubmit, Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(w.fakes.browser.opened, (QStringList{expected, expected}),
                              testing::kAccessKeyTimeout);
    // A failed opening shows no complaint. The same address was still sent a second time.
    QVERIFY(w.fakes.messages.shown.isEmpty());
    QVERIFY(w.window->isVisible());
}

void ExitWindowTest::boxesStopAtTheirLimits_data() {
    // The box's object name and the number of characters it may hold.
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    QTest::newRow("your name") << QStringLiteral("txtName") << ui::kNameLength;
    QTest::newRow("your address") << QStringLiteral("txtEmail") << ui::kEmailLength;
    QTest::newRow("friend's name") << QStringLiteral("txtFriendName") << ui::kNameLength;
    QTest::newRow("friend's address") << QStringLiteral("txtFriendEmail") << ui::kEmailLength;
    QTest::newRow("message") << QStringLiteral("txtMessage") << ui::kMessageLength;
}

// A box takes no character beyond its limit, typed or pasted; what it shows is what is sent.
void ExitWindowTest::boxesStopAtTheirLimits() {
    QFETCH(QString, box);
    QFETCH(int, limit);
    Shown w;
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    // Fetched as a plain QWidget because the rows mix line edits and one plain-text edit. The
    // lambda reads either kind, and treats anything that is not a QLineEdit as a QPlainTextEdit.
    QWidget* edit = named<QWidget>(w.window.get(), box);
    const auto text = [edit] {
        const auto* line = qobject_cast<const QLineEdit*>(edit);
        return line ? line->text() : static_cast<const QPlainTextEdit*>(edit)->toPlainText();
    };
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    // Ctrl+End reaches the end of a multi-line document, while End alone would only reach the end
    // of the current line. A line edit needs just End.
    if (box == QLatin1String("txtMessage"))
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    else
        QTest::keyClick(edit, Qt::Key_End);
    const QString before = text();
    // 100000 characters is far above every limit, so the paste must be cut to exactly the limit
    // and keep the existing text as its prefix.
    QApplication::clipboard()->setText(QString(100000, QLatin1Char('x')));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(text().size(), limit);
    QVERIFY(text().startsWith(before));
    // Once the box is full, further typing adds nothing, so no 'y' or 'z' appears.
    QTest::keyClicks(edit, QStringLiteral("yz"));
    QCOMPARE(text().size(), limit);
    QVERIFY(!text().contains(QLatin1Char('y')));
}

void ExitWindowTest::focusRules_data() {
    // Each line box and the placeholder it loads with.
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
    QLineEdit* edit = named<QLineEdit>(w.window.get(), box);
    // Coming up does not put the focus into a box, so no placeholder is lost on the way.
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QCOMPARE(edit->text(), placeholder);

    // Entering a box by a click clears its placeholder, and leaving it by Tab while it is empty
    // puts the placeholder back.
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
    // Three blanks count as empty, so leaving the box restores the placeholder.
    QTest::keyClicks(edit, QStringLiteral("   "));
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), placeholder);

    // Text of the user's own stays when the box is left, and is not taken when it is entered.
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(placeholder + QLatin1String("s"));
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(edit->text(), placeholder + QLatin1String("s"));
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(edit->text(), placeholder + QLatin1String("s"));

    // Switching to another window is no move inside the form: an emptied box stays empty.
    edit->clear();
    // A second top-level window takes the activation away without any Tab or click inside the
    // form.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(edit->text(), QString());
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    // Coming back returns the focus to the same box, and the box still holds no placeholder.
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), QString());
}

void ExitWindowTest::hiddenMessageBoxKeepsItsText() {
    Shown w;
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    // The message box loads with "Your Message" plus a line break, read here in its CRLF form.
    QCOMPARE(w->messageText(), QStringLiteral("Your Message\r\n"));
    // Its line break makes the text differ from the placeholder, so entering keeps it.
    w->txtMessage->setFocus(Qt::MouseFocusReason);
    QVERIFY(w->txtMessage->hasFocus());
    QCOMPARE(w->messageText(), QStringLiteral("Your Message\r\n"));
    w->txtMessage->clear();
    w->cmdClose->setFocus(Qt::TabFocusReason);
    // After the box is emptied and left, the placeholder comes back without the line break.
    QCOMPARE(w->messageText(), QStringLiteral("Your Message"));
    w->txtMessage->setFocus(Qt::MouseFocusReason);
    // Now the text equals the placeholder exactly, so entering the box clears it.
    QCOMPARE(w->messageText(), QString());
}

void ExitWindowTest::blankKeyRule_data() {
    QTest::addColumn<QString>("box");
    // Whether the box turns away typed blanks, each with a complaint.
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
    QLineEdit* edit = named<QLineEdit>(w.window.get(), box);
    // While the complaint is up the focus is elsewhere; afterwards it must be back in the box.
    w.fakes.messages.onShow = [&] { w->cmdSubmit->setFocus(Qt::OtherFocusReason); };

    QTest::mouseClick(edit, Qt::LeftButton);
    // The text holds four blanks: leading, after "a", after "c" and trailing.
    QTest::keyClicks(edit, QStringLiteral(" a b@c d.e "));

    if (refusesBlanks) {
        QCOMPARE(edit->text(), QStringLiteral("ab@cd.e"));
        QCOMPARE(w.fakes.messages.shown.size(), 4);
        for (const auto& shown : w.fakes.messages.shown) {
            QCOMPARE(shown.text, QStringLiteral("Email Address Cannot Contain Space"));
            QCOMPARE(shown.icon, platform::MessageBoxes::Icon::Critical);
            QCOMPARE(shown.buttons, platform::MessageBoxes::Buttons::Ok);
            QCOMPARE(shown.caption, QStringLiteral("Quarvel"));
            QCOMPARE(shown.owner, w.window.get());
        }
    } else {
        QCOMPARE(edit->text(), QStringLiteral(" a b@c d.e "));
        QVERIFY(w.fakes.messages.shown.isEmpty());
    }
    // Even though each complaint moved the focus to Submit, the focus ends up back in the box.
    QVERIFY(edit->hasFocus());
}

void ExitWindowTest::linksOpenTheirPages() {
    Shown w;
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    // The forum address is the main host alone, with no path.
    const QString forum = QLatin1String("http://") + config::mainHost();

    // The check box works as a link. Clicking it opens the forum and leaves it unticked.
    QTest::mouseClick(w->forumBox, Qt::LeftButton);
    QCOMPARE(w.fakes.browser.opened, QStringList{forum});
    QVERIFY(!w->forumBox->isChecked());
    // Again from the keyboard: a link every time, never a ticked box.
    QVERIFY(w->forumBox->hasFocus());
    // The mouse click gave the box the focus, so Space reaches it from the keyboard.
    QTest::keyClick(w->forumBox, Qt::Key_Space);
    QCOMPARE(w.fakes.browser.opened, (QStringList{forum, forum}));
    QVERIFY(!w->forumBox->isChecked());

    QTest::mouseClick(w->lblGoToHome, Qt::LeftButton);
    QCOMPARE(w.fakes.browser.opened.last(),
             QLatin1String("http://") + config::mainHost() + QLatin1String("/orvantasoftwares"));
    // Three openings in all: the forum twice and the home page once.
    QCOMPARE(w.fakes.browser.opened.size(), 3);
    QVERIFY(w.fakes.messages.shown.isEmpty());
    // Following a link never asks the process to exit.
    QVERIFY(w.fakes.process.exits.isEmpty());
}

void ExitWindowTest::waysOut_data() {
    // 0 is a mouse click on Exit, 1 is its Alt+X access key, and 2 closes the window directly.
    QTest::addColumn<int>("way");
    QTest::newRow("Exit button clicked") << 0;
    QTest::newRow("Exit by its access key") << 1;
    QTest::newRow("window closed") << 2;
}

// Each way out asks once for the program to end (what follows is the application's,
// tst_application); nothing else happens on the way.
void ExitWindowTest::waysOut() {
    QFETCH(int, way);
    Shown w;
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    int asked = 0;
    // Counts emissions of leaving, so a way out that asks twice fails the comparison below.
    QObject::connect(w.window.get(), &ExitWindow::leaving, [&] { ++asked; });

    if (way == 0)
        QTest::mouseClick(w->cmdClose, Qt::LeftButton);
    else if (way == 1)
        QTest::keyClick(w.window.get(), Qt::Key_X, Qt::AltModifier);
    else
        w.window->close();

    // An access key presses its button a moment later.
    QTRY_COMPARE_WITH_TIMEOUT(asked, 1, testing::kAccessKeyTimeout);
    // The window only signals that it is leaving and never ends the process itself.
    QVERIFY(w.fakes.process.exits.isEmpty());
    QVERIFY(w.fakes.browser.opened.isEmpty() && w.fakes.messages.shown.isEmpty());
}

// QTEST_MAIN supplies main() with an application object. The moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ExitWindowTest)
#include "tst_exit_window.moc"
