#pragma once

#include "catalogue/Catalogue.h"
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
class GoCommands;
class LinkLabel;
class LinkList;
class SheetCommands;
class SortedComboBox;
struct Place;

// The main window: a two-step search wizard over the catalogue, with the maker's links around it.
// Its controls carry their names as object names; the pages sit in a stack, one in front. The
// names on a result page lead to their own pages, and the pages and picks seen are kept as steps
// to go back and forward along, as in a web browser.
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
    // The page of one search, its drop-down list and the lists of its results.
    struct SearchPage {
        QWidget* page = nullptr;
        SortedComboBox* pickList = nullptr;
        QList<LinkList*> lists;
    };

    void setUpSearchPages();
    void connectMenus();
    void addSheetCommands();
    void setUpHistory();
    LinkLabel* forumLink() const;
    std::optional<std::size_t> searchInFront() const;

    void showChosenSearch();
    void backToOptions();
    void openEntry(catalogue::Entry entry);
    void follow(catalogue::Entry entry);
    void showStone(const QString& stoneName);
    void showAbout();
    void showFind();

    Place placeInFront() const;
    void restore(const Place& place);
    void letGoOfKeyboard();

    platform::Services& m_services;
    std::unique_ptr<Ui::MainWindow> m_ui;
    std::array<SearchPage, 4> m_searchPages{}; // in the order of kSearches
    SheetCommands* m_sheets = nullptr;
    std::unique_ptr<AboutWindow> m_about; // made on first use, kept for the next
    std::unique_ptr<FindWindow> m_find;   // likewise
    GoCommands* m_go = nullptr;
};

} // namespace quarvel::ui
