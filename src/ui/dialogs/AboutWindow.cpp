#include "ui/dialogs/AboutWindow.h"

#include "ui/common/Accessibility.h"
#include "ui/common/Looks.h"
#include "ui/common/WebLinks.h"

#include "ui_AboutWindow.h"

namespace quarvel::ui {

AboutWindow::AboutWindow(platform::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | kFixedWindowHints)
    , m_services(services)
    , m_ui(std::make_unique<Ui::AboutWindow>()) {
    installAccessibleInterfaces();
    m_ui->setupUi(this);
    QLabel* title = m_ui->Label2;
    dressFixedWindow(this, m_ui->picIcon, title);
    m_ui->lblHomePage->setText(QLatin1String("Click here to visit ") +
                               webAddress(WebLink::HomePage));
    // These three are as large as their texts.
    for (QLabel* label : std::initializer_list<QLabel*>{title, m_ui->lblHomePage, m_ui->lblCobrand})
        label->adjustSize();

    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->lblHomePage, &LinkLabel::clicked, this,
            [this] { openWebLink(m_services.browser, WebLink::HomePage); });
    // Named like the main window's co-brand link, but it gives the details of the fully branded
    // edition offered just above it.
    connect(m_ui->lblCobrand, &LinkLabel::clicked, this,
            [this] { openWebLink(m_services.browser, WebLink::FullBrand); });
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    m_ui->cmdOK->setFocus();
    QDialog::showEvent(event);
}

} // namespace quarvel::ui
