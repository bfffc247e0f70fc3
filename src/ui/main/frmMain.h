#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/Find.h"
#include "platform/Services.h"

#include <QMainWindow>

#include <array>
#include <memory>

namespace Ui {
class frmMain;
}

namespace quarvel::ui {

class AilmentPage;
class SortedComboBox;
class frmAbout;
class frmFind;

// The main window: a two-step search wizard over the catalogue, with the maker's links around it.
// Its controls carry their names as object names; the pages sit in a stack, one in front.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(platform::Services& services, QWidget* parent = nullptr);
    ~frmMain() override;

    // The page in front.
    QWidget* currentPage() const;

    // Shows an entry of the catalogue exactly as choosing its search, Next and picking it would.
    void showEntry(catalogue::Entry entry);

    // Brings one of the two promotions in the box at the bottom to the front.
    enum class Promotion { FullBrand, CoBrand };
    void bringToFront(Promotion promotion);

Q_SIGNALS:
    // The window is closing; it never ends the program by itself.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectMenus();

    // Event handlers.
    void cmdNext_Click();
    void cmdBack_Click();
    void ShowStoneProfile(const QString& stoneName);
    void mnuAbout_Click();
    void mnuFind_Click();

    platform::Services& m_services;
    std::unique_ptr<Ui::frmMain> m_ui;
    std::array<AilmentPage*, 3> m_ailmentPages{};
    std::array<SortedComboBox*, 4> m_pickLists{}; // by search, in option order
    std::array<QWidget*, 4> m_searchPages{};
    std::unique_ptr<frmAbout> m_about; // made on first use, kept for the next
    std::unique_ptr<frmFind> m_find;   // likewise
};

} // namespace quarvel::ui
