#include "ui/aux/frmNagScreen2.h"

#include "shell/Shutdown.h"
#include "shell/Text.h"
#include "ui/aux/TellAFriend.h"
#include "ui/aux/Twips.h"
#include "ui/aux/WebLinks.h"
#include "ui/main/AppIcon.h"
#include "ui/main/Colours.h"
#include "ui/main/Fonts.h"
#include "ui/main/LinkLabel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace quarvel::ui {

namespace {

const QColor kBrown(128, 64, 0);
const QColor kDarkRed(128, 0, 0);
const QColor kNavy(0, 0, 128);

QLabel* makeText(QWidget* parent, const QString& name, const QString& text, const QRect& twips,
                 const QFont& font, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setGeometry(fromTwips(twips));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(label, colour);
    return label;
}

QLineEdit* makeBox(QWidget* parent, const QString& name, QLatin1String placeholder,
                   const QRect& twips) {
    auto* box = new QLineEdit(QString(placeholder), parent);
    box->setObjectName(name);
    box->setAccessibleName(QString(placeholder));
    box->setGeometry(fromTwips(twips));
    return box;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& twips) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(fromTwips(twips));
    button->setAutoDefault(false);
    return button;
}

// The placeholder is the box's real text: it goes when the user enters an untouched box and
// comes back when the user leaves it empty.
void clearPlaceholder(QLineEdit* box, QLatin1String placeholder) {
    if (shell::trimBlanks(box->text()) == placeholder)
        box->clear();
}
void restorePlaceholder(QLineEdit* box, QLatin1String placeholder) {
    if (shell::trimBlanks(box->text()).isEmpty())
        box->setText(QString(placeholder));
}

// Only moves of the focus inside the window count: switching to another program, a message box
// or a box's own context menu leave the boxes as they are.
bool focusMovedWithin(const QEvent* event) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

frmNagScreen2::frmNagScreen2(platform::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_services(services) {
    setObjectName(QStringLiteral("frmNagScreen2"));
    setWindowTitle(QStringLiteral("Quarvel v1.65"));
    setWindowIcon(programIcon());
    setFont(verdana(8.25));
    setFixedSize(fromTwips(QSize(11115, 4725)));
    buildWindow();
    Form_Load();
}

void frmNagScreen2::buildWindow() {
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(fromTwips(QRect(360, 120, 540, 540)));
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setPixmap(programIcon().pixmap(32, 32));

    Label1 = makeText(this, QStringLiteral("Label1"), QStringLiteral("Quarvel v1.65"),
                      QRect(1080, 240, 3990, 435), verdana(14.25, true), kBrown);
    Label2 = makeText(this, QStringLiteral("Label2"), supportMessage(1),
                      QRect(120, 840, 6975, 1095), verdana(8.25, true), kDarkRed);

    Frame2 = new QGroupBox(QStringLiteral("Refer A Friend"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(fromTwips(QRect(120, 3240, 7065, 1455)));
    txtName =
        makeBox(Frame2, QStringLiteral("txtName"), kYourNamePlaceholder, QRect(85, 360, 3375, 285));
    txtEmail = makeBox(Frame2, QStringLiteral("txtEmail"), kYourEmailPlaceholder,
                       QRect(3600, 360, 3375, 285));
    txtFriendName = makeBox(Frame2, QStringLiteral("txtFriendName"), kFriendNamePlaceholder,
                            QRect(85, 720, 3375, 285));
    txtFriendEmail = makeBox(Frame2, QStringLiteral("txtFriendEmail"), kFriendEmailPlaceholder,
                             QRect(3600, 720, 3375, 285));
    cmdSubmit = makeButton(Frame2, QStringLiteral("cmdSubmit"),
                           QStringLiteral("Refer A Friend &Now"), QRect(1920, 1080, 3375, 285));
    // Lies below the frame's bottom edge, so it is never seen; every referral carries its text.
    txtMessage = new QPlainTextEdit(Frame2);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setGeometry(fromTwips(QRect(4800, 3600, 1815, 495)));
    txtMessage->setPlainText(QString(kMessagePlaceholder) + QLatin1Char('\n'));
    txtMessage->setFocusPolicy(Qt::ClickFocus);

    Check1 = new QCheckBox(QLatin1String("Yes, take me to the Orvanta forum at ") + mainSiteHost() +
                               QLatin1String(" now"),
                           this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(fromTwips(QRect(30, 2040, 7185, 555)));
    Check1->setFont(verdana(8.25, true));
    setTextColour(Check1, kNavy);
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("E&xit"),
                          QRect(6000, 2760, 1245, 375));

    Frame6 = new QGroupBox(QStringLiteral("Download Orvanta Softwares"), this);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    Frame6->setGeometry(fromTwips(QRect(7320, 120, 3735, 4575)));
    Label3 = makeText(
        Frame6, QStringLiteral("Label3"),
        QStringLiteral(
            "Quarvel is one of many programs from Orvanta. Whether you are drawn to astrology, "
            "psychic readings, tarot cards, numerology or the wider world of the occult, "
            "Orvanta has software to guide you: birth charts and horoscopes, card spreads with "
            "their meanings, the secrets of your name and birth date numbers, and much more. "
            "Most of it is free to download and use. Take a look at the whole collection and "
            "find your next companion on the path of self-discovery."),
        QRect(120, 360, 3495, 3855), verdana(8.25), kBrown);
    QFont linkFont = verdana(8.25, true);
    linkFont.setUnderline(true);
    lblGoToHome = new LinkLabel(QStringLiteral("Click Here To Visit Orvanta Softwares"), Frame6);
    lblGoToHome->setObjectName(QStringLiteral("lblGoToHome"));
    lblGoToHome->setFont(linkFont);
    lblGoToHome->setGeometry(fromTwips(QRect(75, 4250, 3585, 210)));
    setTextColour(lblGoToHome, kNavy);
    connect(lblGoToHome, &LinkLabel::clicked, this, &frmNagScreen2::lblGoToHome_Click);

    // The form comes first in the tab order, but the window opens with the focus on Exit so that
    // no placeholder vanishes before the user enters its box.
    setTabOrder(txtName, txtEmail);
    setTabOrder(txtEmail, txtFriendName);
    setTabOrder(txtFriendName, txtFriendEmail);
    setTabOrder(txtFriendEmail, cmdSubmit);
    setTabOrder(cmdSubmit, Check1);
    setTabOrder(Check1, cmdClose);
    setTabOrder(cmdClose, lblGoToHome);
    cmdClose->setFocus();

    connect(cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);
    // Every change of the box counts as a click, the one the handler makes itself included.
    connect(Check1, &QCheckBox::toggled, this, &frmNagScreen2::Check1_Click);
    for (QWidget* watched : std::initializer_list<QWidget*>{txtName, txtEmail, txtFriendName,
                                                            txtFriendEmail, txtMessage})
        watched->installEventFilter(this);
}

QString frmNagScreen2::supportMessage(int number) {
    const QString forum = mainSiteHost();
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

QString frmNagScreen2::messageText() const {
    QString text = txtMessage->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void frmNagScreen2::showOnce(platform::Services& services, std::unique_ptr<frmNagScreen2>& window) {
    if (window)
        return;
    window = std::make_unique<frmNagScreen2>(services);
    shell::registerLoadedWindow(window.get());
    window->show();
}

void frmNagScreen2::Form_Load() {
    m_services.random.seedFromTimer();
    const float r = m_services.random.next();
    const int number = std::clamp(static_cast<int>(std::floor(r * 4.0f)), 0, 3);
    Label2->setText(supportMessage(number));
    // Above other programs' windows, yet the keyboard stays where the user had it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
}

void frmNagScreen2::showEvent(QShowEvent* event) {
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

void frmNagScreen2::closeEvent(QCloseEvent* event) {
    event->accept();
    Form_Unload();
}

void frmNagScreen2::Form_Unload() {
    shell::EndProgram(m_services.process);
}

void frmNagScreen2::cmdClose_Click() {
    shell::EndProgram(m_services.process);
}

void frmNagScreen2::complain(const QString& text) {
    m_services.messages.show(text, platform::MessageBoxes::Icon::Critical,
                             platform::MessageBoxes::Buttons::Ok, shell::applicationTitle());
}

void frmNagScreen2::cmdSubmit_Click() {
    ReferralFields& fields = referralFields();
    fields.yourName = shell::trimBlanks(txtName->text());
    fields.yourEmail = shell::trimBlanks(txtEmail->text());
    fields.message = shell::trimBlanks(messageText());
    fields.friendName = shell::trimBlanks(txtFriendName->text());
    fields.friendEmail = shell::trimBlanks(txtFriendEmail->text());

    if (fields.yourEmail == fields.friendEmail) {
        complain(QStringLiteral("Please Enter Distinct Email Addresses"));
        return;
    }
    const auto lacks = [&](QChar c) {
        return !fields.yourEmail.contains(c) || !fields.friendEmail.contains(c);
    };
    if (lacks(QLatin1Char('@')) || lacks(QLatin1Char('.'))) {
        complain(QStringLiteral("Please Enter Proper Email Address"));
        return;
    }
    SubmitReferral(m_services.messages, m_services.browser);
}

void frmNagScreen2::Check1_Click() {
    if (!Check1->isChecked())
        return;
    Check1->setChecked(false);
    OpenWebLink(m_services.browser, WebLink::HomePageLink);
}

void frmNagScreen2::lblGoToHome_Click() {
    OpenWebLink(m_services.browser, WebLink::SoftwareCatalogueLink);
}

void frmNagScreen2::txtName_GotFocus() {
    clearPlaceholder(txtName, kYourNamePlaceholder);
}
void frmNagScreen2::txtName_LostFocus() {
    restorePlaceholder(txtName, kYourNamePlaceholder);
}
void frmNagScreen2::txtEmail_GotFocus() {
    clearPlaceholder(txtEmail, kYourEmailPlaceholder);
}
void frmNagScreen2::txtEmail_LostFocus() {
    restorePlaceholder(txtEmail, kYourEmailPlaceholder);
}
void frmNagScreen2::txtFriendName_GotFocus() {
    clearPlaceholder(txtFriendName, kFriendNamePlaceholder);
}
void frmNagScreen2::txtFriendName_LostFocus() {
    restorePlaceholder(txtFriendName, kFriendNamePlaceholder);
}
void frmNagScreen2::txtFriendEmail_GotFocus() {
    clearPlaceholder(txtFriendEmail, kFriendEmailPlaceholder);
}
void frmNagScreen2::txtFriendEmail_LostFocus() {
    restorePlaceholder(txtFriendEmail, kFriendEmailPlaceholder);
}
void frmNagScreen2::txtMessage_GotFocus() {
    if (shell::trimBlanks(messageText()) == kMessagePlaceholder)
        txtMessage->clear();
}
void frmNagScreen2::txtMessage_LostFocus() {
    if (shell::trimBlanks(messageText()).isEmpty())
        txtMessage->setPlainText(QString(kMessagePlaceholder));
}

bool frmNagScreen2::refuseBlank(const QKeyEvent& key, QLineEdit* box) {
    if (key.text() != QLatin1String(" "))
        return false;
    complain(QStringLiteral("Email Address Cannot Contain Space"));
    box->setFocus(Qt::OtherFocusReason);
    return true;
}
bool frmNagScreen2::txtEmail_KeyPress(const QKeyEvent& key) {
    return refuseBlank(key, txtEmail);
}
bool frmNagScreen2::txtFriendEmail_KeyPress(const QKeyEvent& key) {
    return refuseBlank(key, txtFriendEmail);
}

bool frmNagScreen2::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        if (!focusMovedWithin(event))
            break;
        if (watched == txtName)
            txtName_GotFocus();
        else if (watched == txtEmail)
            txtEmail_GotFocus();
        else if (watched == txtFriendName)
            txtFriendName_GotFocus();
        else if (watched == txtFriendEmail)
            txtFriendEmail_GotFocus();
        else if (watched == txtMessage)
            txtMessage_GotFocus();
        break;
    case QEvent::FocusOut:
        if (!focusMovedWithin(event))
            break;
        if (watched == txtName)
            txtName_LostFocus();
        else if (watched == txtEmail)
            txtEmail_LostFocus();
        else if (watched == txtFriendName)
            txtFriendName_LostFocus();
        else if (watched == txtFriendEmail)
            txtFriendEmail_LostFocus();
        else if (watched == txtMessage)
            txtMessage_LostFocus();
        break;
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == txtEmail)
            return txtEmail_KeyPress(key);
        if (watched == txtFriendEmail)
            return txtFriendEmail_KeyPress(key);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quarvel::ui
