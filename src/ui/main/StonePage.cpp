#include "ui/main/StonePage.h"

#include "shell/Text.h"
#include "ui/common/LinkList.h"
#include "ui/main/Links.h"
#include "ui/main/Panes.h"

#include "ui_StonePage.h"

namespace quarvel::ui {

StonePage::StonePage(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::StonePage>()) {
    m_ui->setupUi(this);
    // The same headings as the sheet of a stone.
    const std::array<QLabel*, 3> headings = {m_ui->lblRemedyDiseases, m_ui->lblRemedyIllness,
                                             m_ui->lblRemedyOrgans};
    const QList<LinkList*> lists = resultLists();
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const QString heading = QLatin1String(catalogue::kStoneListHeadings[i]);
        headings[i]->setText(heading);
        lists[static_cast<qsizetype>(i)]->setAccessibleName(heading);
    }
    connect(m_ui->cboStone, &QComboBox::currentIndexChanged, this,
            [this] { Q_EMIT stonePicked(shell::trimBlanks(m_ui->cboStone->currentText())); });
    // The stone's own lists are for reading: picking there selects and does nothing else;
    // following a row opens what it names.
    for (LinkList* list : resultLists())
        connect(list, &LinkList::followed, this, [this](const QVariant& target) {
            Q_EMIT entryFollowed(target.value<catalogue::Entry>());
        });
    connect(m_ui->cmdBack0, &QPushButton::clicked, this, &StonePage::backClicked);
}

StonePage::~StonePage() = default;

SortedComboBox* StonePage::pickList() const {
    return m_ui->cboStone;
}

QList<LinkList*> StonePage::resultLists() const {
    return {m_ui->lstDiseases, m_ui->lstIllness, m_ui->lstOrgans};
}

void StonePage::showLists(const std::optional<catalogue::Profile>& profile) {
    using catalogue::Table;
    replaceEntries(m_ui->lstDiseases, profile ? profile->diseases : QStringList{});
    replaceEntries(m_ui->lstIllness, profile ? profile->illnesses : QStringList{});
    replaceEntries(m_ui->lstOrgans, profile ? profile->organs : QStringList{});
    // A name that stands in two tables ("Stress") leads to the table of its list.
    linkRows(m_ui->lstDiseases, Table::Diseases);
    linkRows(m_ui->lstIllness, Table::Illnesses);
    linkRows(m_ui->lstOrgans, Table::Organs);
}

void StonePage::showStone(const QString& stone, const QString& description,
                          const QPixmap& picture) {
    m_ui->txtStoneDesc->showText(description);
    showPicture(m_ui->imgStone, picture, stone);
}

} // namespace quarvel::ui
