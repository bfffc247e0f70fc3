#pragma once

#include "platform/Services.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmNagScreen2;
}

namespace quarvel::ui {

// The last window of a run: asks for the forum's support, points to the maker's other programs
// and offers a form to recommend the program to a friend. Leaving it ends the program.
class frmNagScreen2 : public QWidget {
    Q_OBJECT
public:
    explicit frmNagScreen2(platform::Services& services, QWidget* parent = nullptr);
    ~frmNagScreen2() override;

    // The four pleas for the forum's support, numbered 0 to 3; one is drawn on every load.
    static QString supportMessage(int number);

Q_SIGNALS:
    // Exit was chosen or the window closed: the program is to end.
    void leaving();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpReferralForm();
    void Form_Load();
    void cmdSubmit_Click();
    void Check1_Click();
    // The two e-mail boxes take no blank from the keyboard.
    bool refuseBlank(QWidget* box, const QKeyEvent& key);
    void complain(const QString& text);

    platform::Services& m_services;
    std::unique_ptr<Ui::frmNagScreen2> m_ui;
    bool m_placed = false;
};

} // namespace quarvel::ui
