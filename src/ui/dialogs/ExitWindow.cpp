#include "ui/dialogs/ExitWindow.h"

#include "shell/Text.h"
#include "ui/common/Accessibility.h"
#include "ui/common/Looks.h"
#include "ui/common/WebLinks.h"
#include "ui/dialogs/Placeholder.h"
#include "ui/dialogs/Referral.h"

#include "QuarvelConfig.h"
#include "ui_ExitWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace quarvel::ui {

namespace {

// The message box's text keeps its line breaks as the form sends them: CR LF.
QString messageText(const QPlainTextEdit* box) {
    return box->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// A text box has no length limit of its own: what goes beyond it is taken back at once.
void limitLength(QPlainTextEdit* box, int limit) {
    QObject::connect(box->document(), &QTextDocument::contentsChange, box,
                     [box, limit](int position, int, int added) {
                         const int excess = box->document()->characterCount() - 1 - limit;
                         if (excess <= 0 || added <= 0)
                             return;
                         QTextCursor cursor(box->document());
                         const int end = position + added;
                         cursor.setPosition(end - std::min(excess, added));
                         cursor.setPosition(end, QTextCursor::KeepAnchor);
                         cursor.removeSelectedText();
                     });
}

} // namespace

ExitWindow::ExitWindow(platform::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | kFixedWindowHints)
    , m_services(services)
    , m_ui(std::make_unique<Ui::ExitWindow>()) {
    installAccessibleInterfaces();
    // It opens by itself when the main window closes: readers announce a dialog and read its
    // message, where a plain window would only be named like the main window.
    setAccessibleRole(this, QAccessible::Dialog);
    m_ui->setupUi(this);
    QLabel* icon = m_ui->Picture1;
    QLabel* title = m_ui->Label1;
    dressFixedWindow(this, icon, title);
    forumBox()->setText(QLatin1String("Yes, take me to the Orvanta forum at ") +
                        config::mainHost() + QLatin1String(" now"));
    setUpReferralForm();

    connect(m_ui->cmdClose, &QPushButton::clicked, this, &ExitWindow::leaving);
    connect(m_ui->cmdSubmit, &QPushButton::clicked, this, &ExitWindow::submitReferral);
    // Every change of the box counts as a click, the one the handler makes itself included.
    connect(forumBox(), &QCheckBox::toggled, this, &ExitWindow::visitForum);
    connect(m_ui->lblGoToHome, &LinkLabel::clicked, this,
            [this] { openWebLink(m_services.browser, WebLink::SoftwareCatalogue); });
    // The form comes first in the tab order, but the window opens with the focus on Exit so that
    // no placeholder vanishes before the user enters its box.
    m_ui->cmdClose->setFocus();
    drawSupportMessage();
    // Above other programs' windows, yet the keyboard stays where the user had it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
}

ExitWindow::~ExitWindow() = default;

QLabel* ExitWindow::supportMessageLabel() const {
    return m_ui->Label2;
}

// Ticking it is a way to the forum, not a setting: it never stays ticked.
QCheckBox* ExitWindow::forumBox() const {
    return m_ui->Check1;
}

// Each box starts with its placeholder and takes no more than its share of the referral.
void ExitWindow::setUpReferralForm() {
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
        new Placeholder(b.box, QString(b.placeholder));
    }
    new Placeholder(m_ui->txtMessage, QString(kMessagePlaceholder), "plainText");
    limitLength(m_ui->txtMessage, kMessageLength);
    m_ui->txtEmail->installEventFilter(this);
    m_ui->txtFriendEmail->installEventFilter(this);
}

QString ExitWindow::supportMessage(int number) {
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

void ExitWindow::drawSupportMessage() {
    m_services.random.seedFromTimer();
    const float r = m_services.random.next();
    const int number = std::clamp(static_cast<int>(std::floor(r * 4.0f)), 0, 3);
    supportMessageLabel()->setText(supportMessage(number));
}

void ExitWindow::showEvent(QShowEvent* event) {
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

void ExitWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Q_EMIT leaving();
}

void ExitWindow::complain(const QString& text) {
    m_services.messages.show(this, text, platform::MessageBoxes::Icon::Critical,
                             platform::MessageBoxes::Buttons::Ok, shell::applicationTitle());
}

void ExitWindow::submitReferral() {
    const Referral referral =
        referralFrom({m_ui->txtName->text(), m_ui->txtEmail->text(), messageText(m_ui->txtMessage),
                      m_ui->txtFriendName->text(), m_ui->txtFriendEmail->text()});
    if (!referral.complaint.isEmpty()) {
        complain(referral.complaint);
        return;
    }
    // Whether a browser took the address is not the user's concern here, as with every link.
    static_cast<void>(m_services.browser.open(referral.address));
}

void ExitWindow::visitForum() {
    if (!forumBox()->isChecked())
        return;
    forumBox()->setChecked(false);
    openWebLink(m_services.browser, WebLink::HomePage);
}

bool ExitWindow::refuseBlank(QWidget* box, const QKeyEvent& key) {
    if (key.text() != QLatin1String(" "))
        return false;
    complain(QStringLiteral("Email Address Cannot Contain Space"));
    box->setFocus(Qt::OtherFocusReason);
    return true;
}

bool ExitWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (watched == m_ui->txtEmail || watched == m_ui->txtFriendEmail))
        return refuseBlank(static_cast<QWidget*>(watched), static_cast<const QKeyEvent&>(*event));
    return QWidget::eventFilter(watched, event);
}

} // namespace quarvel::ui
