#include "ui/aux/frmAbout.h"

#include "ui/aux/Twips.h"
#include "ui/aux/WebLinks.h"
#include "ui/main/AppIcon.h"
#include "ui/main/Colours.h"
#include "ui/main/Fonts.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace quarvel::ui {

namespace {

const QColor kBrown(128, 64, 0);
const QColor kOrange(192, 64, 0);

QLabel* makeText(QWidget* parent, const QString& text, const QRect& twips, const QFont& font,
                 const QColor& colour, bool wrap) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setGeometry(fromTwips(twips));
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(label, colour);
    return label;
}

// Sized to its text, as drawn.
LinkLabel* makeLink(QWidget* parent, const QString& name, const QString& text, int leftTwips,
                    int topTwips) {
    auto* label = new LinkLabel(text, parent);
    label->setObjectName(name);
    QFont font = verdana(8.25);
    font.setUnderline(true);
    label->setFont(font);
    label->move(fromTwips(leftTwips), fromTwips(topTwips));
    label->adjustSize();
    setTextColour(label, kBrown);
    return label;
}

} // namespace

frmAbout::frmAbout(platform::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_services(services) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Quarvel v1.65"));
    setWindowIcon(programIcon());
    setFont(verdana(8.25));
    setModal(true);
    setFixedSize(fromTwips(QSize(7110, 4620)));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(fromTwips(QRect(5745, 4200, 1260, 345)));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(fromTwips(QRect(150, 45, 480, 480)));
    picIcon->setPixmap(programIcon().pixmap(32, 32));

    Label2 = makeText(this, QStringLiteral("Quarvel v1.65"), QRect(840, 45, 4080, 345),
                      verdana(14.25, true), kBrown, false);
    Label2->adjustSize();
    Label1 = makeText(
        this,
        QStringLiteral(
            "Crystal therapy is the age old traditional faith and belief of people that crystals "
            "possess certain magical healing properties and energies that affect human body, soul "
            "and energy. Quarvel is a guiding tool that aims to help you in your quest of learning "
            "about the crystals and gems that possess healing properties. The software provides "
            "information on every aspect of crystal therapy; you get to know about the different "
            "kind of crystals, their properties, their benefits and much more. Quarvel also points "
            "the different kind of crystals beneficial in treating different ailments and also the "
            "crystals which are associated with different body parts. Following the software, it "
            "will not be difficult even for a novice to learn the basics of crystal healing."),
        QRect(840, 390, 6165, 2415), verdana(8.25), kOrange, true);
    lblHomePage = makeLink(
        this, QStringLiteral("lblHomePage"),
        QLatin1String("Click here to visit ") + webAddress(WebLink::HomePageLink), 2955, 2805);
    Label3 = makeText(this,
                      QStringLiteral("Home Business Opportunity. Start your own Internet business "
                                     "and make money online. Get this software fully branded for "
                                     "your website."),
                      QRect(120, 3240, 6885, 435), verdana(8.25, true), kOrange, true);
    lblCobrand = makeLink(this, QStringLiteral("lblCobrand"),
                          QStringLiteral("Click here for more details"), 4710, 3675);

    // The rule runs on past the right edge, as drawn.
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(0, fromTwips(4080), fromTwips(7680), 2);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, readableOn(kBrown, palette.color(QPalette::Window)));
    line->setPalette(palette);

    connect(lblHomePage, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);
    connect(lblCobrand, &LinkLabel::clicked, this, &frmAbout::lblCobrand_Click);
    setTabOrder(cmdOK, lblHomePage);
    setTabOrder(lblHomePage, lblCobrand);
}

void frmAbout::showEvent(QShowEvent* event) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    cmdOK->setFocus();
    QDialog::showEvent(event);
}

void frmAbout::cmdOK_Click() {
    accept();
}
void frmAbout::lblHomePage_Click() {
    OpenWebLink(m_services.browser, WebLink::HomePageLink);
}
void frmAbout::lblCobrand_Click() {
    OpenWebLink(m_services.browser, WebLink::FullBrandLink);
}

} // namespace quarvel::ui
