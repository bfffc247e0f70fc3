/*
 * Builds the About dialog from its designer form, fills in the home-page link text, and wires the
 * OK button and two clickable labels to their pages. Each time the dialog is shown, it centres
 * itself on the primary screen and puts the focus on OK.
 */
#include "ui/aux/frmAbout.h"

#include "ui/common/Accessibility.h"
#include "ui/common/Looks.h"
#include "ui/common/WebLinks.h"

#include "ui_frmAbout.h"

#include <QGuiApplication>
#include <QScreen>

namespace quarvel::ui {

frmAbout::frmAbout(platform::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | kFixedWindowHints)
    , m_services(services)
    , m_ui(std::make_unique<Ui::frmAbout>()) {
    installAccessibleInterfaces();
    m_ui->setupUi(this);
    dressFixedWindow(this, m_ui->picIcon, m_ui->Label2);
    // Set before the resize loop below, so the label is sized to this text.
    m_ui->lblHomePage->setText(QLatin1String("Click here to visit ") +
                               webAddress(WebLink::HomePageLink));
    // These three are as large as their texts.
    for (QLabel* label :
         std::initializer_list<QLabel*>{m_ui->Label2, m_ui->lblHomePage, m_ui->lblCobrand})
        label->adjustSize();

    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->lblHomePage, &LinkLabel::clicked, this,
            [this] { OpenWebLink(m_services.browser, WebLink::HomePageLink); });
    connect(m_ui->lblCobrand, &LinkLabel::clicked, this,
            [this] { OpenWebLink(m_services.browser, WebLink::FullBrandLink); });
}

frmAbout::~frmAbout() = default;

void frmAbout::showEvent(QShowEvent* event) {
    // There may be no primary screen; the dialog then stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_ui->cmdOK->setFocus();
    QDialog::showEvent(event);
}

} // namespace quarvel::ui
