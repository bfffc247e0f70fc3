/*
 * Runs the main window's two-step wizard. The options page names a search. Next refills that
 * search's drop-down from its catalogue table, picks the first entry and brings the search's page
 * to the front. Back empties all four drop-downs and returns to the options page. A stone picked
 * on any search page goes to ShowStoneProfile, which fills the stone page's lists and shows the
 * stone on all four pages. m_pickLists and m_searchPages are indexed by search in kSearches order,
 * and showEntry replays the same steps for the find window.
 */
#include "ui/main/frmMain.h"

#include "shell/Text.h"
#include "ui/aux/frmAbout.h"
#include "ui/aux/frmFind.h"
#include "ui/common/Accessibility.h"
#include "ui/common/AppIcon.h"
#include "ui/common/Looks.h"
#include "ui/common/WebLinks.h"
#include "ui/main/Panes.h"
#include "ui/main/Searches.h"
#include "ui/main/SortedComboBox.h"

#include "QuarvelConfig.h"
#include "ui_frmMain.h"

#include <QCloseEvent>

#include <algorithm>

namespace quarvel::ui {

frmMain::frmMain(platform::Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_ui(std::make_unique<Ui::frmMain>()) {
    installAccessibleInterfaces();
    m_ui->setupUi(this);
    setWindowTitle(config::windowTitle());
    setWindowIcon(programIcon());
    m_ui->Label14->setText(
        QLatin1String("The Most Popular Online Orvanta Discussion Forum. Click Here To Visit ") +
        config::mainHost() + QLatin1String(" Now."));
    applyLooks(this);

    m_ailmentPages = {m_ui->picSearchByDisease, m_ui->picSearchByIllness, m_ui->picSearchByOrgan};
    for (std::size_t search = 0; search < kSearches.size(); ++search) {
        // The crystal search keeps its own page. Each other search takes the ailment page at
        // search - 1, which matches only while the crystal search comes first in kSearches.
        if (search == kStoneSearch) {
            m_searchPages[search] = m_ui->picSearchByStone;
            m_pickLists[search] = m_ui->picSearchByStone->pickList();
            continue;
        }
        AilmentPage* page = m_ailmentPages[search - 1];
        page->setSearch(kSearches[search]);
        m_searchPages[search] = page;
        m_pickLists[search] = page->pickList();
        connect(page, &AilmentPage::stonePicked, this, &frmMain::ShowStoneProfile);
        connect(page, &AilmentPage::backClicked, this, &frmMain::cmdBack_Click);
    }
    connect(m_ui->picSearchByStone, &StonePage::stonePicked, this, &frmMain::ShowStoneProfile);
    connect(m_ui->picSearchByStone, &StonePage::backClicked, this, &frmMain::cmdBack_Click);
    connect(m_ui->picMain, &OptionsPage::nextClicked, this, &frmMain::cmdNext_Click);
    connectMenus();

    m_ui->pages->setCurrentWidget(m_ui->picMain);
    m_ui->picMain->setFocus(); // the first option, not a web link, takes the first key
}

frmMain::~frmMain() = default;

void frmMain::connectMenus() {
    // Separators are menu controls too, with names of their own.
    int separator = 0;
    // Separators are named mnuSep1, mnuSep2 and so on, in the order the help menu holds them.
    for (QAction* action : m_ui->mnuHelp->actions())
        if (action->isSeparator())
            action->setObjectName(QStringLiteral("mnuSep%1").arg(++separator));

    // Each connection keeps its own copy of target and opens it through the services' browser when
    // the sender signals.
    const auto link = [this](auto* sender, auto signal, WebLink target) {
        connect(sender, signal, this, [this, target] { OpenWebLink(m_services.browser, target); });
    };
    link(m_ui->mnuOnline, &QAction::triggered, WebLink::OnlineHelpLink);
    link(m_ui->mnuVisit, &QAction::triggered, WebLink::HomePageLink);
    link(m_ui->mnuUpdate, &QAction::triggered, WebLink::DownloadPageLink);
    link(m_ui->mnuDonate, &QAction::triggered, WebLink::DonationPageLink);
    link(m_ui->mnuMakeMoney, &QAction::triggered, WebLink::FullBrandLink);
    link(m_ui->Label14, &LinkLabel::clicked, WebLink::HomePageLink);
    link(m_ui->lblFullBrand, &LinkLabel::clicked, WebLink::FullBrandLink);
    link(m_ui->lblCobrand, &LinkLabel::clicked, WebLink::CoBrandLink);
    connect(m_ui->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(m_ui->mnuFind, &QAction::triggered, this, &frmMain::mnuFind_Click);
}

QWidget* frmMain::currentPage() const {
    return m_ui->pages->currentWidget();
}

void frmMain::bringToFront(Promotion promotion) {
    m_ui->promotions->setCurrentWidget(promotion == Promotion::CoBrand
                                           ? static_cast<QWidget*>(m_ui->lblCobrand)
                                           : m_ui->lblFullBrand);
}

void frmMain::cmdNext_Click() {
    const int chosen = m_ui->picMain->chosenSearch();
    // A negative choice means no option is set: a critical box is shown and the options page stays
    // in front.
    if (chosen < 0) {
        m_services.messages.show(this, QStringLiteral("Please Select A Search Option"),
                                 platform::MessageBoxes::Icon::Critical,
                                 platform::MessageBoxes::Buttons::Ok, shell::applicationTitle());
        return;
    }
    const auto search = static_cast<std::size_t>(chosen);
    SortedComboBox* pick = m_pickLists[search];
    // Emptying first makes addSorted take its one-batch path, and the blocker keeps the fill from
    // emitting index changes. selectEntry then runs the Click handling exactly once, for the first
    // entry, so the page opens showing it.
    emptyList(pick);
    {
        const QSignalBlocker blocker(pick);
        pick->addSorted(catalogue::entries(kSearches[search].table));
    }
    selectEntry(pick, 0);
    m_ui->pages->setCurrentWidget(m_searchPages[search]);
}

void frmMain::cmdBack_Click() {
    // Empties all four drop-downs. Emptying runs no Click handling, so nothing is reloaded on the
    // way back.
    for (const std::size_t search :
         {std::size_t{0}, std::size_t{3}, std::size_t{2}, std::size_t{1}})
        emptyList(m_pickLists[search]);
    m_ui->pages->setCurrentWidget(m_ui->picMain);
}

void frmMain::ShowStoneProfile(const QString& stoneName) {
    // An unknown name empties the stone page's lists and stops here, so descriptions and pictures
    // keep the last stone shown.
    const std::optional<catalogue::Profile> profile = catalogue::stoneProfile(stoneName);
    m_ui->picSearchByStone->showLists(profile);
    if (!profile)
        return;
    // Every page that shows a stone shows this one; only the page in front is seen.
    const QString name = catalogue::stoneName(profile->stone);
    const QPixmap picture = catalogue::stonePicture(profile->stone);
    m_ui->picSearchByStone->showStone(name, profile->description, picture);
    for (AilmentPage* page : m_ailmentPages)
        page->showStone(name, profile->description, picture);
}

void frmMain::showEntry(catalogue::Entry entry) {
    // The position in kSearches of the first search whose table holds the entry's kind; an entry
    // of the Diseases table gives 1.
    const auto search = static_cast<int>(
        std::find_if(kSearches.begin(), kSearches.end(),
                     [&](const Search& s) { return s.table == catalogue::tableOf(entry.kind); }) -
        kSearches.begin());
    const std::u16string_view name = catalogue::entryName(entry);
    // Going back first empties the drop-downs and puts the options page in front, so choose and
    // Next run as they would from a fresh start.
    if (currentPage() != m_ui->picMain)
        cmdBack_Click();
    m_ui->picMain->choose(search);
    cmdNext_Click();
    SortedComboBox* pick = m_pickLists[static_cast<std::size_t>(search)];
    // findText returns -1 when the name is absent, which leaves Next's first entry shown.
    const int index = pick->findText(catalogue::constantText(name));
    if (index > 0) // the first entry is the one Next has picked already
        pick->setCurrentIndex(index);
    // This runs when the find window picks an entry, so the main window is brought forward over
    // it.
    raise();
    activateWindow();
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    // The find window is closed together with this one, before unloaded is emitted.
    if (m_find)
        m_find->close();
    Q_EMIT unloaded();
}

void frmMain::mnuFind_Click() {
    // The find window is made and connected on first use only. Show, raise and activate bring it
    // forward whether it is new or not.
    if (!m_find) {
        m_find = std::make_unique<frmFind>();
        connect(m_find.get(), &frmFind::entryChosen, this, &frmMain::showEntry);
    }
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
}

void frmMain::mnuAbout_Click() {
    // The About window is kept after first use and shown modally by exec each time.
    if (!m_about)
        m_about = std::make_unique<frmAbout>(m_services);
    m_about->exec();
}

} // namespace quarvel::ui
