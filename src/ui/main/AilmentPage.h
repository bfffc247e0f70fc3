#pragma once

#include "catalogue/Catalogue.h"

#include <QWidget>

#include <memory>

namespace Ui {
class AilmentPage;
}

namespace quarvel::ui {

class LinkList;
class SortedComboBox;
struct Search;

// The page of an organ, a mental condition or a physical disease: the stones that serve the entry
// picked, and the description and picture of the stone selected among them.
class AilmentPage : public QWidget {
    Q_OBJECT
public:
    explicit AilmentPage(QWidget* parent = nullptr);
    ~AilmentPage() override;

    // Makes this the page of one of the wizard's searches: its headings, the names of its controls
    // and the table behind its drop-down list. The search must be one of an ailment.
    void setSearch(const Search& search);

    SortedComboBox* pickList() const;
    // The stones that serve the entry picked.
    QList<LinkList*> resultLists() const;
    // The stone selected in the page's stone list, blanks at both ends removed; empty for none.
    QString selectedStone() const;
    void showStone(const QString& stone, const QString& description, const QPixmap& picture);

Q_SIGNALS:
    // A stone of the page's stone list was selected: its name, blanks at both ends removed.
    void stonePicked(const QString& stone);
    // A stone of the list was followed: the stone, as a crystal entry.
    void entryFollowed(quarvel::catalogue::Entry entry);
    void backClicked();

private:
    void showServingStones();
    void reportPickedStone();

    std::unique_ptr<Ui::AilmentPage> m_ui;
    const Search* m_search = nullptr;
};

} // namespace quarvel::ui
