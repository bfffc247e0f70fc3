/*
 * Builds the wizard's first page from its form, labels the four radio buttons from kSearches and
 * maps between buttons and searches: a button's place in options() is its search's index in
 * kSearches.
 */
#include "ui/main/OptionsPage.h"

#include "ui/main/Searches.h"

#include "ui_OptionsPage.h"

#include <algorithm>

namespace quarvel::ui {

namespace {

// The order here must match kSearches, since every search index on this page is taken as a place
// in this array.
std::array<QRadioButton*, kSearches.size()> options(const Ui::OptionsPage& ui) {
    return {ui.optSearch0, ui.optSearch1, ui.optSearch2, ui.optSearch3};
}

} // namespace

OptionsPage::OptionsPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::OptionsPage>()) {
    m_ui->setupUi(this);
    const auto buttons = options(*m_ui);
    for (std::size_t i = 0; i < kSearches.size(); ++i)
        buttons[i]->setText(QLatin1String(kSearches[i].option));
    // Whoever gives the page the keyboard gives it to the first option.
    setFocusProxy(m_ui->optSearch0);
    connect(m_ui->cmdNext, &QPushButton::clicked, this, &OptionsPage::nextClicked);
}

OptionsPage::~OptionsPage() = default;

std::optional<std::size_t> OptionsPage::chosenSearch() const {
    const auto buttons = options(*m_ui);
    const auto chosen = std::find_if(buttons.begin(), buttons.end(),
                                     [](const QRadioButton* b) { return b->isChecked(); });
    if (chosen == buttons.end())
        return std::nullopt;
    return static_cast<std::size_t>(chosen - buttons.begin());
}

void OptionsPage::choose(std::size_t search) {
    // An index past the searches is ignored, and the option already chosen stays.
    if (search < kSearches.size())
        options(*m_ui)[search]->setChecked(true);
}

void OptionsPage::focusChosenOption() {
    options(*m_ui)[chosenSearch().value_or(0)]->setFocus(Qt::OtherFocusReason);
}

} // namespace quarvel::ui
