#pragma once

#include "platform/Services.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;

namespace Ui {
class ExitWindow;
}

namespace quarvel::ui {

// The last window of a run: asks for the forum's support, points to the maker's other programs
// and offers a form to recommend the program to a friend. Leaving it ends the program.
class ExitWindow : public QWidget {
    Q_OBJECT
public:
    explicit ExitWindow(platform::Services& services, QWidget* parent = nullptr);
    ~ExitWindow() override;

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
    QLabel* supportMessageLabel() const;
    QCheckBox* forumBox() const;
    // One of the four pleas at random, on every load.
    void drawSupportMessage();
    void submitReferral();
    void visitForum();
    // The two e-mail boxes take no blank from the keyboard.
    bool refuseBlank(QWidget* box, const QKeyEvent& key);
    void complain(const QString& text);

    platform::Services& m_services;
    std::unique_ptr<Ui::ExitWindow> m_ui;
    bool m_placed = false;
};

} // namespace quarvel::ui
