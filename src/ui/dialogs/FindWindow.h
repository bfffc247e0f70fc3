#pragma once

#include "catalogue/Find.h"
#include "platform/Services.h"

#include <QWidget>

#include <memory>

class QTreeWidgetItem;

namespace Ui {
class FindWindow;
}

namespace quarvel::ui {

class SheetCommands;

// Finds anything in the catalogue as the user types, and ranks the stones that serve several of
// the ailments found at once. What is chosen here is shown by the main window; what is found can
// be printed, saved as PDF and copied.
class FindWindow : public QWidget {
    Q_OBJECT
public:
    explicit FindWindow(platform::Services& services, QWidget* parent = nullptr);
    ~FindWindow() override;

Q_SIGNALS:
    // An entry, or a stone of the ranking (as a crystal entry), was activated: Enter, or a
    // double-click (a single click where the style activates items on one).
    void entryChosen(quarvel::catalogue::Entry entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fixColumns();
    void addSheetCommands(platform::Services& services);
    void findAsTyped();
    void choose(const QTreeWidgetItem* item);
    void showTerms(const std::vector<catalogue::FoundTerm>& terms);
    void showStones(const std::vector<catalogue::FoundStone>& ranking);

    std::unique_ptr<Ui::FindWindow> m_ui;
    SheetCommands* m_sheets = nullptr;
};

} // namespace quarvel::ui
