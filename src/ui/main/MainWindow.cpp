/*
 * Builds the main window from its form and runs the search wizard: the options page, Next to a
 * search page with its drop-down list filled from the catalogue, and Back. m_searchPages follows
 * kSearches, so one index picks a page, its table and its option. Moves run through
 * GoCommands::takeStep. placeInFront and restore turn the page in front into a Place and back
 * again. restore, follow and showEntry all open pages through openEntry, the wizard's own path.
 */
#include "ui/main/MainWindow.h"

#include "shell/Text.h"
#include "ui/common/Accessibility.h"
#include "ui/common/AppIcon.h"
#include "ui/common/LinkList.h"
#include "ui/common/Looks.h"
#include "ui/common/WebLinks.h"
#include "ui/dialogs/AboutWindow.h"
#include "ui/dialogs/FindWindow.h"
#include "ui/main/AilmentPage.h"
#include "ui/main/GoCommands.h"
#include "ui/main/Panes.h"
#include "ui/main/Searches.h"
#include "ui/main/SortedComboBox.h"
#include "ui/main/StonePage.h"
#include "ui/print/SheetCommands.h"

#include "QuarvelConfig.h"
#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

namespace quarvel::ui {

MainWindow::MainWindow(platform::Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_ui(std::make_unique<Ui::MainWindow>()) {
    installAccessibleInterfaces();
    m_ui->setupUi(this);
    setWindowTitle(config::windowTitle());
    setWindowIcon(programIcon());
    forumLink()->setText(
        QLatin1String("The Most Popular Online Orvanta Discussion Forum. Click Here To Visit ") +
        config::mainHost() + QLatin1String(" Now."));
    applyLooks(this);
    setUpSearchPages();
    connectMenus();
    addSheetCommands();

    // The history comes last because GoCommands takes its first step from placeInFront, which must
    // find the options page in front and every search page set up.
    m_ui->pages->setCurrentWidget(m_ui->picMain);
    m_ui->picMain->setFocus(); // the first option, not a web link, takes the first key
    setUpHistory();
}

MainWindow::~MainWindow() = default;

// The message in the band at the top is a link to the maker's forum.
LinkLabel* MainWindow::forumLink() const {
    return m_ui->Label14;
}

void MainWindow::setUpSearchPages() {
    // m_go stays null until setUpHistory; these run only on clicks, after the constructor has made
    // it.
    const auto next = [this] { m_go->takeStep([this] { showChosenSearch(); }); };
    const auto back = [this] { m_go->takeStep([this] { backToOptions(); }); };
    connect(m_ui->picMain, &OptionsPage::nextClicked, this, next);
    StonePage* stonePage = m_ui->picSearchByStone;
    const auto searchPage = [](auto* page) {
        return SearchPage{page, page->pickList(), page->resultLists()};
    };
    m_searchPages = {{searchPage(stonePage), searchPage(m_ui->picSearchByDisease),
                      searchPage(m_ui->picSearchByIllness), searchPage(m_ui->picSearchByOrgan)}};
    connect(stonePage, &StonePage::stonePicked, this, &MainWindow::showStone);
    connect(stonePage, &StonePage::entryFollowed, this, &MainWindow::follow);
    connect(stonePage, &StonePage::backClicked, this, back);
    // Only the pages that are an AilmentPage get their search and these connections; the stone
    // page's were made above.
    for (std::size_t search = 0; search < kSearches.size(); ++search) {
        auto* page = qobject_cast<AilmentPage*>(m_searchPages[search].page);
        if (!page)
            continue;
        page->setSearch(kSearches[search]);
        connect(page, &AilmentPage::stonePicked, this, &MainWindow::showStone);
        connect(page, &AilmentPage::entryFollowed, this, &MainWindow::follow);
        connect(page, &AilmentPage::backClicked, this, back);
    }
}

void MainWindow::connectMenus() {
    // Separators are menu controls too, with names of their own.
    int separator = 0;
    for (QAction* action : m_ui->mnuHelp->actions())
        if (action->isSeparator())
            action->setObjectName(QStringLiteral("mnuSep%1").arg(++separator));

    // Every link opens its target in the browser given with the window's services.
    const auto link = [this](auto* sender, auto signal, WebLink target) {
        connect(sender, signal, this, [this, target] { openWebLink(m_services.browser, target); });
    };
    link(m_ui->mnuOnline, &QAction::triggered, WebLink::OnlineHelp);
    link(m_ui->mnuVisit, &QAction::triggered, WebLink::HomePage);
    link(m_ui->mnuUpdate, &QAction::triggered, WebLink::DownloadPage);
    link(m_ui->mnuDonate, &QAction::triggered, WebLink::DonationPage);
    link(m_ui->mnuMakeMoney, &QAction::triggered, WebLink::FullBrand);
    link(forumLink(), &LinkLabel::clicked, WebLink::HomePage);
    link(m_ui->lblFullBrand, &LinkLabel::clicked, WebLink::FullBrand);
    link(m_ui->lblCobrand, &LinkLabel::clicked, WebLink::CoBrand);
    connect(m_ui->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->mnuAbout, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m_ui->mnuFind, &QAction::triggered, this, &MainWindow::showFind);
}

void MainWindow::addSheetCommands() {
    // SheetCommands is given a function, not a sheet, so it can ask for the sheet of the page in
    // front when it calls it.
    m_sheets = new SheetCommands(m_services, this, [this] { return currentSheet(); });
    m_ui->mnuFile->insertActions(m_ui->mnuExit, {m_sheets->printAction(), m_sheets->previewAction(),
                                                 m_sheets->savePdfAction()});
    m_ui->mnuFile->insertSeparator(m_ui->mnuExit);
    auto* edit = new QMenu(QStringLiteral("&Edit"), m_ui->menuBar);
    edit->setObjectName(QStringLiteral("mnuEdit"));
    edit->addAction(m_sheets->copyAction());
    m_ui->menuBar->insertMenu(m_ui->mnuGo->menuAction(), edit);
    // The sheet commands are available on the search pages and not on the options page; follow
    // runs once now for the page already in front.
    const auto follow = [this] { m_sheets->setAvailable(currentPage() != m_ui->picMain); };
    connect(m_ui->pages, &QStackedWidget::currentChanged, this, follow);
    follow();
}

// Every page change and every pick is a step; where the result lists stand is kept with it.
void MainWindow::setUpHistory() {
    m_go = new GoCommands(
        this, m_ui->mnuBack, m_ui->mnuForward, [this] { return placeInFront(); },
        [this](const Place& place) { restore(place); });
    // A new pick is a new step; a moved result row only updates the current step, so coming back
    // to a pick puts its rows where they were left.
    for (const SearchPage& search : m_searchPages) {
        connect(search.pickList, &QComboBox::currentIndexChanged, m_go, &GoCommands::recordStep);
        for (LinkList* list : search.lists)
            connect(list, &QListWidget::currentRowChanged, m_go, &GoCommands::keepCurrentStep);
    }
}

Place MainWindow::placeInFront() const {
    Place place;
    // On the options page the place stays empty, with no pick, no rows and focusedList -1.
    const std::optional<std::size_t> search = searchInFront();
    if (!search)
        return place;
    const SearchPage& shown = m_searchPages[*search];
    const catalogue::Table table = kSearches[*search].table;
    const QString pick = shell::trimBlanks(shown.pickList->currentText());
    // A pick the table does not have leaves place.pick empty, so the place shows the same as the
    // options page.
    if (const std::optional<std::size_t> position = catalogue::position(table, pick))
        place.pick = catalogue::Entry{table, static_cast<int>(*position)};
    // One row per result list, in list order, and -1 where a list has no current row; focusedList
    // is the index of the list with the keyboard.
    for (qsizetype i = 0; i < shown.lists.size(); ++i) {
        place.rows << shown.lists[i]->currentRow();
        if (shown.lists[i]->hasFocus())
            place.focusedList = static_cast<int>(i);
    }
    return place;
}

// The page and its pick as the wizard opens them, the lists where they stood, and the keyboard
// where it was, or on the drop-down list.
void MainWindow::restore(const Place& place) {
    letGoOfKeyboard();
    // No pick means the options page, which is shown only when it is not already in front; its
    // chosen option then takes the keyboard.
    if (!place.pick) {
        if (currentPage() != m_ui->picMain)
            backToOptions();
        m_ui->picMain->focusChosenOption();
        return;
    }
    // The page is opened first and its lists are set afterwards, since opening it chooses the pick
    // anew.
    openEntry(*place.pick);
    const SearchPage& page = m_searchPages[searchOf(place.pick->table)];
    // A list past the end of rows gets -1, and selectEntry skips -1 and any row past a list's end,
    // so such a list keeps what opening the page gave it.
    for (qsizetype i = 0; i < page.lists.size(); ++i)
        selectEntry(page.lists[i], place.rows.value(i, -1));
    // value gives null for -1 or for a list index out of range, and the drop-down list then takes
    // the keyboard.
    QWidget* focus = page.lists.value(place.focusedList, nullptr);
    (focus ? focus : page.pickList)->setFocus(Qt::OtherFocusReason);
}

// A page change hands the keyboard on to the new page's control that had it last, and readers
// would hear that on the way to where the keyboard goes next.
void MainWindow::letGoOfKeyboard() {
    QWidget* focus = QApplication::focusWidget();
    // Only a control inside the page stack lets go; the keyboard held by anything else stays where
    // it is.
    if (focus && m_ui->pages->isAncestorOf(focus))
        focus->clearFocus();
}

std::optional<catalogue::Sheet> MainWindow::currentSheet() const {
    const std::optional<std::size_t> search = searchInFront();
    if (!search)
        return std::nullopt;
    const SearchPage& shown = m_searchPages[*search];
    const QString pick = shell::trimBlanks(shown.pickList->currentText());
    // An ailment page's sheet also takes the stone selected there; the stone page's sheet takes
    // the pick alone.
    if (const auto* ailment = qobject_cast<const AilmentPage*>(shown.page))
        return catalogue::ailmentSheet(kSearches[*search].table, pick, ailment->selectedStone());
    return catalogue::stoneSheet(pick);
}

// The search whose page is in front; none on the options page.
std::optional<std::size_t> MainWindow::searchInFront() const {
    for (std::size_t search = 0; search < kSearches.size(); ++search)
        if (currentPage() == m_searchPages[search].page)
            return search;
    return std::nullopt;
}

QWidget* MainWindow::currentPage() const {
    return m_ui->pages->currentWidget();
}

void MainWindow::bringToFront(Promotion promotion) {
    // The cast gives both branches of the conditional the same type.
    m_ui->promotions->setCurrentWidget(promotion == Promotion::CoBrand
                                           ? static_cast<QWidget*>(m_ui->lblCobrand)
                                           : m_ui->lblFullBrand);
}

void MainWindow::showChosenSearch() {
    const std::optional<std::size_t> search = m_ui->picMain->chosenSearch();
    // With no option chosen, Next shows a message and the page does not change.
    if (!search) {
        m_services.messages.show(this, QStringLiteral("Please Select A Search Option"),
                                 platform::MessageBoxes::Icon::Critical,
                                 platform::MessageBoxes::Buttons::Ok, shell::applicationTitle());
        return;
    }
    const SearchPage& chosen = m_searchPages[*search];
    // Emptied and filled with signals blocked, then selectEntry changes the pick once, to the
    // first entry; inside takeStep that change is no step of its own.
    emptyList(chosen.pickList);
    {
        const QSignalBlocker blocker(chosen.pickList);
        chosen.pickList->addSorted(catalogue::entries(kSearches[*search].table));
    }
    selectEntry(chosen.pickList, 0);
    m_ui->pages->setCurrentWidget(chosen.page);
}

void MainWindow::backToOptions() {
    // Every drop-down list is emptied with signals blocked, so no page keeps a pick behind the
    // options page and none of them hears the change.
    for (const SearchPage& search : m_searchPages)
        emptyList(search.pickList);
    m_ui->pages->setCurrentWidget(m_ui->picMain);
}

void MainWindow::showStone(const QString& stoneName) {
    // With no profile for the name, only showLists is called, with none; the names, descriptions
    // and pictures shown stay as they were.
    const std::optional<catalogue::Profile> profile = catalogue::stoneProfile(stoneName);
    m_ui->picSearchByStone->showLists(profile);
    if (!profile)
        return;
    // Every page that shows a stone shows this one; only the page in front is seen.
    const QString name = catalogue::stoneName(profile->stone);
    const QPixmap picture = catalogue::stonePicture(profile->stone);
    m_ui->picSearchByStone->showStone(name, profile->description, picture);
    for (const SearchPage& search : m_searchPages)
        if (auto* page = qobject_cast<AilmentPage*>(search.page))
            page->showStone(name, profile->description, picture);
}

void MainWindow::showEntry(catalogue::Entry entry) {
    // The step is taken first, then the window comes to the front and is made active, over Find
    // when the entry comes from there.
    m_go->takeStep([this, entry] { openEntry(entry); });
    raise();
    activateWindow();
}

// As the wizard would: Back, the entry's option, Next, and the pick.
void MainWindow::openEntry(catalogue::Entry entry) {
    const std::size_t search = searchOf(entry.table);
    // From a search page it goes Back first, which empties every drop-down list, so the chosen
    // search is filled afresh as Next would fill it.
    if (currentPage() != m_ui->picMain)
        backToOptions();
    m_ui->picMain->choose(search);
    showChosenSearch();
    SortedComboBox* pick = m_searchPages[search].pickList;
    const int index = pick->findText(catalogue::entryText(entry));
    // A name that is not found gives -1, and the first entry stays picked.
    if (index > 0) // the first entry is the one Next has picked already
        pick->setCurrentIndex(index);
}

// The keyboard goes where Next leaves it, to the drop-down list, and readers say its value.
void MainWindow::follow(catalogue::Entry entry) {
    m_go->takeStep([this, entry] {
        // Back, Next and the pick inside openEntry all count as this one step.
        letGoOfKeyboard();
        openEntry(entry);
        m_searchPages[searchOf(entry.table)].pickList->setFocus(Qt::OtherFocusReason);
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Find is made with no parent window, so it is closed here along with the main window.
    event->accept();
    if (m_find)
        m_find->close();
    Q_EMIT unloaded();
}

void MainWindow::showFind() {
    if (!m_find) {
        m_find = std::make_unique<FindWindow>(m_services);
        connect(m_find.get(), &FindWindow::entryChosen, this, &MainWindow::showEntry);
    }
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
}

void MainWindow::showAbout() {
    if (!m_about)
        m_about = std::make_unique<AboutWindow>(m_services);
    m_about->exec();
}

} // namespace quarvel::ui
