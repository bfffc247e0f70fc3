/*
 * Shows a window that asks the user to support the forum, with a random one of four messages, a
 * box that opens the home page when ticked, and a refer-a-friend form. Submitting hands the five
 * boxes to TellAFriend, then either shows its complaint or opens the address it returns. The Exit
 * button and closing the window both emit leaving. The email boxes refuse a typed blank, and the
 * message box is held to its length.
 */
#include "ui/aux/frmNagScreen2.h"

#include "shell/Text.h"
#include "ui/aux/Placeholder.h"
#include "ui/aux/TellAFriend.h"
#include "ui/common/Accessibility.h"
#include "ui/common/Looks.h"
#include "ui/common/WebLinks.h"

#include "QuarvelConfig.h"
#include "ui_frmNagScreen2.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace quarvel::ui {

namespace {

// The message box's text keeps its line breaks as the form sends them: CR LF.
QString messageText(const QPlainTextEdit* box) {
    // Example: "Hi\nBye" becomes "Hi\r\nBye".
    return box->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// A text box has no length limit of its own: what goes beyond it is taken back at once.
void limitLength(QPlainTextEdit* box, int limit) {
    // contentsChange reports the position, the characters removed and the characters added.
    // characterCount includes the document's closing paragraph mark, hence the minus one.
    QObject::connect(box->document(), &QTextDocument::contentsChange, box,
                     [box, limit](int position, int, int added) {
                         const int excess = box->document()->characterCount() - 1 - limit;
                         if (excess <= 0 || added <= 0)
                             return;
                         QTextCursor cursor(box->document());
                         const int end = position + added;
                         // Only newly added text is cut, working back from its end. With a limit
                         // of 10, 8 characters held and 5 pasted at position 8, the excess is 3,
                         // so positions 10 to 13 go and 10 remain. At most the added characters
                         // are removed.
                         cursor.setPosition(end - std::min(excess, added));
                         cursor.setPosition(end, QTextCursor::KeepAnchor);
                         // This removal signals again with nothing added, so the handler then
                         // returns at once.
                         cursor.removeSelectedText();
                     });
}

} // namespace

frmNagScreen2::frmNagScreen2(platform::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | kFixedWindowHints)
    , m_services(services)
    , m_ui(std::make_unique<Ui::frmNagScreen2>()) {
    installAccessibleInterfaces();
    m_ui->setupUi(this);
    dressFixedWindow(this, m_ui->Picture1, m_ui->Label1);
    // Form_Load, called at the end of the constructor, replaces this text with a randomly chosen
    // message.
    m_ui->Label2->setText(supportMessage(1));
    m_ui->Check1->setText(QLatin1String("Yes, take me to the Orvanta forum at ") +
                          config::mainHost() + QLatin1String(" now"));
    setUpReferralForm();

    connect(m_ui->cmdClose, &QPushButton::clicked, this, &frmNagScreen2::leaving);
    connect(m_ui->cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);
    // Every change of the box counts as a click, the one the handler makes itself included.
    connect(m_ui->Check1, &QCheckBox::toggled, this, &frmNagScreen2::Check1_Click);
    connect(m_ui->lblGoToHome, &LinkLabel::clicked, this,
            [this] { OpenWebLink(m_services.browser, WebLink::SoftwareCatalogueLink); });
    // The form comes first in the tab order, but the window opens with the focus on Exit so that
    // no placeholder vanishes before the user enters its box.
    m_ui->cmdClose->setFocus();
    // Runs last, since it overwrites Label2 and changes the window's flags and attributes.
    Form_Load();
}

frmNagScreen2::~frmNagScreen2() = default;

// Each box starts with its placeholder and takes no more than its share of the referral.
void frmNagScreen2::setUpReferralForm() {
    m_ui->txtMessage->setPlainText(QString(kMessagePlaceholder) + QLatin1Char('\n'));
    const struct {
        QLineEdit* box;
        QLatin1String placeholder;
        int length;
    } boxes[] = {{m_ui->txtName, kYourNamePlaceholder, kNameLength},
                 {m_ui->txtEmail, kYourEmailPlaceholder, kEmailLength},
                 {m_ui->txtFriendName, kFriendNamePlaceholder, kNameLength},
                 {m_ui->txtFriendEmail, kFriendEmailPlaceholder, kEmailLength}};
    for (const auto& b : boxes) {
        b.box->setMaxLength(b.length);
        // Each line edit gets its own Placeholder. Its length limit comes from its row in the
        // table; the names share one length and the emails another.
        new Placeholder(b.box, QString(b.placeholder));
    }
    new Placeholder(m_ui->txtMessage, QString(kMessagePlaceholder), "plainText");
    // Connected after the starting text is in place, so that text is never cut by the limit.
    limitLength(m_ui->txtMessage, kMessageLength);
    // Only the two email boxes are filtered; eventFilter below refuses a blank typed into them.
    m_ui->txtEmail->installEventFilter(this);
    m_ui->txtFriendEmail->installEventFilter(this);
}

// Numbers 0 to 2 pick their own text and any other number picks the last; each text names the
// forum's host.
QString frmNagScreen2::supportMessage(int number) {
    const QString forum = config::mainHost();
    switch (number) {
    case 0:
        return QLatin1String("Please support the Orvanta forum at ") + forum +
               QLatin1String(": visit it regularly and take part in its discussions and "
                             "activities. Your visits help Orvanta keep up and develop its free "
                             "programs.");
    case 1:
        return QLatin1String("Orvanta's free programs live on the support of their users. Drop "
                             "in at the Orvanta forum at ") +
               forum +
               QLatin1String(" often and join its discussions and activities, so that we can "
                             "keep them free and make them better.");
    case 2:
        return QLatin1String("Enjoyed Quarvel? Help Orvanta keep developing free software by "
                             "visiting the Orvanta forum at ") +
               forum +
               QLatin1String(" regularly and taking an active part in its discussions and "
                             "activities.");
    default:
        return QLatin1String("Your company keeps Orvanta's software free. Please make the Orvanta "
                             "forum at ") +
               forum +
               QLatin1String(" a regular stop, share your views in its discussions and join its "
                             "activities, and we will keep improving our free programs.");
    }
}

void frmNagScreen2::Form_Load() {
    m_services.random.seedFromTimer();
    const float r = m_services.random.next();
    // floor(r * 4) maps a draw to 0..3, for instance 0.6 to 2; the clamp keeps the index in range
    // whatever the draw returns.
    const int number = std::clamp(static_cast<int>(std::floor(r * 4.0f)), 0, 3);
    m_ui->Label2->setText(supportMessage(number));
    // Above other programs' windows, yet the keyboard stays where the user had it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
}

void frmNagScreen2::showEvent(QShowEvent* event) {
    // Centred only on the first show, so a window the user has moved stays put when it is shown
    // again.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

// A close from the title bar is accepted and reported like the Exit button, so a listener to
// leaving sees both the same way.
void frmNagScreen2::closeEvent(QCloseEvent* event) {
    event->accept();
    Q_EMIT leaving();
}

void frmNagScreen2::complain(const QString& text) {
    m_services.messages.show(this, text, platform::MessageBoxes::Icon::Critical,
                             platform::MessageBoxes::Buttons::Ok, shell::applicationTitle());
}

void frmNagScreen2::cmdSubmit_Click() {
    const Referral referral =
        TellAFriend({m_ui->txtName->text(), m_ui->txtEmail->text(), messageText(m_ui->txtMessage),
                     m_ui->txtFriendName->text(), m_ui->txtFriendEmail->text()});
    // A non-empty complaint means a field failed its check, and nothing is opened.
    if (!referral.complaint.isEmpty()) {
        complain(referral.complaint);
        return;
    }
    // Whether a browser took the address is not the user's concern here, as with every link.
    static_cast<void>(m_services.browser.open(referral.address));
}

// Unticking the box emits toggled again; that second call finds the box unchecked and returns.
// Each tick opens the home page once and leaves the box clear.
void frmNagScreen2::Check1_Click() {
    if (!m_ui->Check1->isChecked())
        return;
    m_ui->Check1->setChecked(false);
    OpenWebLink(m_services.browser, WebLink::HomePageLink);
}

bool frmNagScreen2::refuseBlank(QWidget* box, const QKeyEvent& key) {
    // Only a key press whose text is a single blank is refused; every other key goes on to the
    // box.
    if (key.text() != QLatin1String(" "))
        return false;
    complain(QStringLiteral("Email Address Cannot Contain Space"));
    box->setFocus(Qt::OtherFocusReason);
    // Returning true swallows the key, so the blank never reaches the box.
    return true;
}

// Handles only key presses on the two email boxes; every other event goes to the base filter.
bool frmNagScreen2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (watched == m_ui->txtEmail || watched == m_ui->txtFriendEmail))
        return refuseBlank(static_cast<QWidget*>(watched), static_cast<const QKeyEvent&>(*event));
    return QWidget::eventFilter(watched, event);
}

} // namespace quarvel::ui
