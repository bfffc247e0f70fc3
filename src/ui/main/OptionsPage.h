#pragma once

#include <QWidget>

#include <memory>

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

    // The first chosen option in button order, or -1 when none is chosen.
    int chosenSearch() const;
    // Chooses an option as a click on it would.
    void choose(int search);

Q_SIGNALS:
    void nextClicked();

private:
    std::unique_ptr<Ui::OptionsPage> m_ui;
};

} // namespace quarvel::ui
