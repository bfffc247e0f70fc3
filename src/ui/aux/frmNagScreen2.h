#pragma once

#include "platform/Services.h"
#include "ui/main/LinkLabel.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quarvel::ui {

// The last window of a run: asks for the forum's support, points to the maker's other programs
// and offers a form to recommend the program to a friend. Leaving it ends the program.
class frmNagScreen2 : public QWidget {
    Q_OBJECT
public:
    explicit frmNagScreen2(platform::Services& services, QWidget* parent = nullptr);

    // Creates the window in `window` the first time and shows it, registered with the loaded
    // windows; later calls leave it alone, so the window comes up once per run.
    static void showOnce(platform::Services& services, std::unique_ptr<frmNagScreen2>& window);

    // The four pleas for the forum's support, numbered 0 to 3; one is drawn on every load.
    static QString supportMessage(int number);

    // txtMessage's text as the form sends it, line breaks as CR LF.
    QString messageText() const;

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLineEdit* txtFriendName = nullptr;
    QLineEdit* txtFriendEmail = nullptr;
    QPushButton* cmdSubmit = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    QGroupBox* Frame6 = nullptr;
    QLabel* Label3 = nullptr;
    LinkLabel* lblGoToHome = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();

    // Event handlers.
    void Form_Load();
    void Form_Unload();
    void cmdClose_Click();
    void cmdSubmit_Click();
    void Check1_Click();
    void lblGoToHome_Click();
    void txtName_GotFocus();
    void txtName_LostFocus();
    void txtEmail_GotFocus();
    void txtEmail_LostFocus();
    void txtFriendName_GotFocus();
    void txtFriendName_LostFocus();
    void txtFriendEmail_GotFocus();
    void txtFriendEmail_LostFocus();
    void txtMessage_GotFocus();
    void txtMessage_LostFocus();
    // True when the key is to be discarded.
    bool txtEmail_KeyPress(const QKeyEvent& key);
    bool txtFriendEmail_KeyPress(const QKeyEvent& key);

    bool refuseBlank(const QKeyEvent& key, QLineEdit* box);
    void complain(const QString& text);

    platform::Services& m_services;
    bool m_placed = false;
};

} // namespace quarvel::ui
