#pragma once

#include "platform/Services.h"
#include "ui/main/LinkLabel.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace quarvel::ui {

// Names the program and its version and offers two of the maker's pages.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(platform::Services& services, QWidget* parent = nullptr);

    QLabel* picIcon = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    LinkLabel* lblHomePage = nullptr;
    LinkLabel* lblCobrand = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCobrand_Click();

    platform::Services& m_services;
};

} // namespace quarvel::ui
