#include "ui/main/StonePage.h"

#include "shell/Text.h"
#include "ui/main/Panes.h"

#include "ui_StonePage.h"

namespace quarvel::ui {

StonePage::StonePage(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::StonePage>()) {
    m_ui->setupUi(this);
    // The stone's own lists are for reading: picking there selects and does nothing else.
    connect(m_ui->cboStone, &QComboBox::currentIndexChanged, this,
            [this] { Q_EMIT stonePicked(shell::trimBlanks(m_ui->cboStone->currentText())); });
    connect(m_ui->cmdBack0, &QPushButton::clicked, this, &StonePage::backClicked);
}

StonePage::~StonePage() = default;

SortedComboBox* StonePage::pickList() const {
    return m_ui->cboStone;
}

void StonePage::showLists(const std::optional<catalogue::Profile>& profile) {
    replaceEntries(m_ui->lstDiseases, profile ? profile->diseases : QStringList{});
    replaceEntries(m_ui->lstIllness, profile ? profile->illnesses : QStringList{});
    replaceEntries(m_ui->lstOrgans, profile ? profile->organs : QStringList{});
}

void StonePage::showStone(const QString& stone, const QString& description,
                          const QPixmap& picture) {
    m_ui->txtStoneDesc->showText(description);
    showPicture(m_ui->imgStone, picture, stone);
}

} // namespace quarvel::ui
