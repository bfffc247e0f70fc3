#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/Find.h"
#include "catalogue/Sheet.h"
#include "platform/Services.h"

#include <QMainWindow>

#include <array>
#include <memory>

namespace Ui {
class MainWindow;
}

namespace quarvel::ui {

class AboutWindow;
class FindWindow;
class LinkLabel;
class SheetCommands;
class SortedComboBox;

// The main window: a two-step search wizard over the catalogue, with the maker's links around it.
// Its controls carry their names as object names; the pages sit in a stack, one in front.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(platform::Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The page in front.
    QWidget* currentPage() const;

    // Shows an entry of the catalogue exactly as choosing its search, Next and picking it would.
    void showEntry(catalogue::Entry entry);

    // What Print, Save as PDF and Copy take: the sheet of the search page in front; nothing on
    // the options page.
    std::optional<catalogue::Sheet> currentSheet() const;

    // Brings one of the two promotions in the box at the bottom to the front.
    enum class Promotion { FullBrand, CoBrand };
    void bringToFront(Promotion promotion);

Q_SIGNALS:
    // The window is closing; it never ends the program by itself.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The page of one search and its drop-down list.
    struct SearchPage {
        QWidget* page = nullptr;
        SortedComboBox* pickList = nullptr;
    };

    void setUpSearchPages();
    void connectMenus();
    void addSheetCommands();
    LinkLabel* forumLink() const;

    void showChosenSearch();
    void backToOptions();
    void showStone(const QString& stoneName);
    void showAbout();
    void showFind();

    platform::Services& m_services;
    std::unique_ptr<Ui::MainWindow> m_ui;
    std::array<SearchPage, 4> m_searchPages{}; // in the order of kSearches
    SheetCommands* m_sheets = nullptr;
    std::unique_ptr<AboutWindow> m_about; // made on first use, kept for the next
    std::unique_ptr<FindWindow> m_find;   // likewise
};

} // namespace quarvel::ui
