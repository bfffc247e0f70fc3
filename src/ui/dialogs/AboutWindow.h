#pragma once

#include "platform/Services.h"

#include <QDialog>

#include <memory>

namespace Ui {
class AboutWindow;
}

namespace quarvel::ui {

// Names the program and its version and offers two of the maker's pages.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(platform::Services& services, QWidget* parent = nullptr);
    ~AboutWindow() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    platform::Services& m_services;
    std::unique_ptr<Ui::AboutWindow> m_ui;
};

} // namespace quarvel::ui
