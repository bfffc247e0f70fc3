#pragma once

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class OptionsPage;
}

namespace quarvel::ui {

// The wizard's first page (picMain): the four searches to choose from and Next.
class OptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit OptionsPage(QWidget* parent = nullptr);
    ~OptionsPage() override;

    // The first chosen option in button order, as an index of kSearches; none when none is chosen.
    std::optional<std::size_t> chosenSearch() const;
    // Chooses an option as a click on it would.
    void choose(std::size_t search);
    // Gives the keyboard to the chosen option, or to the first when none is chosen.
    void focusChosenOption();

Q_SIGNALS:
    void nextClicked();

private:
    std::unique_ptr<Ui::OptionsPage> m_ui;
};

} // namespace quarvel::ui
