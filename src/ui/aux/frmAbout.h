#pragma once

#include "platform/Services.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmAbout;
}

namespace quarvel::ui {

// Names the program and its version and offers two of the maker's pages.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(platform::Services& services, QWidget* parent = nullptr);
    ~frmAbout() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    platform::Services& m_services;
    std::unique_ptr<Ui::frmAbout> m_ui;
};

} // namespace quarvel::ui
