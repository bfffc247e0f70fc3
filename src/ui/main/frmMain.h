#pragma once

#include "catalogue/Catalogue.h"
#include "platform/Services.h"
#include "ui/main/LinkLabel.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quarvel::ui {

class SortedComboBox;
class frmAbout;

// The main window: a two-step search wizard over the catalogue, with the maker's links around it.
class frmMain : public QMainWindow, public catalogue::CatalogueView {
    Q_OBJECT
public:
    // What closing the window leads to; the window itself never ends the program.
    using UnloadHandler = std::function<void()>;

    explicit frmMain(platform::Services& services, QWidget* parent = nullptr);
    ~frmMain() override;

    void setUnloadHandler(UnloadHandler handler) { m_unload = std::move(handler); }

    // CatalogueView
    void clearList(catalogue::ResultList list) override;
    void addToList(catalogue::ResultList list, const QString& text) override;
    void setDescription(catalogue::StonePane pane, const QString& text) override;
    void setPicture(catalogue::StonePane pane, const QPixmap& picture) override;
    const catalogue::ImageList& IMG() const override { return m_images; }

    // The page in front.
    QWidget* currentPage() const;

    // Controls, by the names the rest of the program and its tests know them by.
    LinkLabel* Label14 = nullptr;
    QFrame* fraFullBrand = nullptr;
    LinkLabel* lblFullBrand = nullptr;
    LinkLabel* lblCobrand = nullptr;

    QWidget* picMain = nullptr;
    QWidget* picSearchByStone = nullptr;
    QWidget* picSearchByOrgan = nullptr;
    QWidget* picSearchByIllness = nullptr;
    QWidget* picSearchByDisease = nullptr;

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 4> optSearch{};
    QPushButton* cmdNext = nullptr;
    std::array<QPushButton*, 4> cmdBack{};

    SortedComboBox* cboStone = nullptr;
    SortedComboBox* cboOrgans = nullptr;
    SortedComboBox* cboIllness = nullptr;
    SortedComboBox* cboDiseases = nullptr;

    QListWidget* lstDiseases = nullptr;
    QListWidget* lstIllness = nullptr;
    QListWidget* lstOrgans = nullptr;
    QListWidget* lstStone_Organ = nullptr;
    QListWidget* lstStone_Illness = nullptr;
    QListWidget* lstStone_Disease = nullptr;

    QPlainTextEdit* txtStoneDesc = nullptr;
    QLabel* lblOrgans = nullptr;
    QLabel* lblIllness = nullptr;
    QLabel* lblDisease = nullptr;
    QLabel* imgStone = nullptr;
    QLabel* imgStone_Organ = nullptr;
    QLabel* imgStone_Illness = nullptr;
    QLabel* imgStone_Disease = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuOnline = nullptr;
    QAction* mnuVisit = nullptr;
    QAction* mnuUpdate = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuDonate = nullptr;
    QAction* mnuMakeMoney = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    QWidget* buildOptionsPage(QWidget* area);
    QWidget* buildStonePage(QWidget* area);
    QWidget* buildAilmentPage(QWidget* area, const QString& name, const QString& pickHeading,
                              const QString& stonesHeading, SortedComboBox*& combo,
                              QListWidget*& stones, QLabel*& picture, QLabel*& description,
                              int backIndex);
    void showPage(QWidget* page);
    QListWidget* listFor(catalogue::ResultList list) const;

    // Event handlers.
    void Form_Load();
    void cmdNext_Click();
    void cmdBack_Click(int index);
    void cboStone_Click();
    void cboOrgans_Click();
    void cboIllness_Click();
    void cboDiseases_Click();
    void lstStone_Organ_Click();
    void lstStone_Illness_Click();
    void lstStone_Disease_Click();
    void mnuExit_Click();
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuAbout_Click();
    void mnuDonate_Click();
    void mnuMakeMoney_Click();
    void Label14_Click();
    void lblFullBrand_Click();
    void lblCobrand_Click();

    platform::Services& m_services;
    catalogue::ImageList m_images;
    QButtonGroup* m_searchOptions = nullptr;
    QWidget* m_front = nullptr;
    UnloadHandler m_unload;
    std::unique_ptr<frmAbout> m_about; // made on first use, kept for the next
};

} // namespace quarvel::ui
