/*
 * Holds one ailment page of the wizard. setSearch names its controls and chooses the table behind
 * the drop-down list. A new pick refills the stone list with the stones that serve it and selects
 * the first one, and each change of the selected stone is reported through stonePicked. The
 * description and picture arrive through showStone, and following a stone's link is reported as a
 * crystal entry.
 */
#include "ui/main/AilmentPage.h"

#include "shell/Text.h"
#include "ui/common/LinkList.h"
#include "ui/main/Links.h"
#include "ui/main/Panes.h"
#include "ui/main/Searches.h"

#include "ui_AilmentPage.h"

namespace quarvel::ui {

AilmentPage::AilmentPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::AilmentPage>()) {
    m_ui->setupUi(this);
    connect(m_ui->cboPick, &QComboBox::currentIndexChanged, this, &AilmentPage::showServingStones);
    connect(m_ui->lstStones, &QListWidget::currentRowChanged, this,
            &AilmentPage::reportPickedStone);
    connect(m_ui->lstStones, &LinkList::followed, this, [this](const QVariant& target) {
        Q_EMIT entryFollowed(target.value<catalogue::Entry>());
    });
    connect(m_ui->cmdBack, &QPushButton::clicked, this, &AilmentPage::backClicked);
}

AilmentPage::~AilmentPage() = default;

void AilmentPage::setSearch(const Search& search) {
    Q_ASSERT(search.ailment);
    // Only a pointer to the search is kept, so the search must outlive the page. Until this call,
    // picks in the list do nothing.
    m_search = &search;
    const AilmentControls& controls = *search.ailment;
    const QString pickHeading = QLatin1String(search.pickHeading);
    const QString stonesHeading = catalogue::stonesHeading(search.table);
    setObjectName(QLatin1String(search.page));
    setAccessibleName(pickHeading);
    m_ui->lblPickHeading->setText(pickHeading);
    m_ui->cboPick->setAccessibleName(pickHeading);
    m_ui->lblStonesHeading->setText(stonesHeading);
    m_ui->lstStones->setAccessibleName(stonesHeading);
    // Each control takes its object name from the search, so the controls are named after the
    // search they serve.
    m_ui->cboPick->setObjectName(QLatin1String(search.pick));
    m_ui->lstStones->setObjectName(QLatin1String(controls.stones));
    m_ui->imgPicture->setObjectName(QLatin1String(controls.picture));
    m_ui->lblDescription->setObjectName(QLatin1String(controls.description));
    m_ui->cmdBack->setObjectName(QLatin1String(controls.back));
}

SortedComboBox* AilmentPage::pickList() const {
    return m_ui->cboPick;
}

QList<LinkList*> AilmentPage::resultLists() const {
    return {m_ui->lstStones};
}

QString AilmentPage::selectedStone() const {
    return selectedText(m_ui->lstStones);
}

void AilmentPage::showStone(const QString& stone, const QString& description,
                            const QPixmap& picture) {
    m_ui->lblDescription->setText(description);
    showPicture(m_ui->imgPicture, picture, stone);
}

void AilmentPage::showServingStones() {
    if (!m_search)
        return;
    // The picked name is trimmed before the lookup, and the rows are linked to stone entries
    // before the first one is selected.
    replaceEntries(
        m_ui->lstStones,
        catalogue::stonesServing(m_search->table, shell::trimBlanks(m_ui->cboPick->currentText())));
    linkRows(m_ui->lstStones, catalogue::Table::Stones);
    selectEntry(m_ui->lstStones, 0);
}

void AilmentPage::reportPickedStone() {
    // Nothing is reported when a row change leaves no current item, as happens when the list is
    // emptied.
    if (m_ui->lstStones->currentItem())
        Q_EMIT stonePicked(selectedText(m_ui->lstStones));
}

} // namespace quarvel::ui
