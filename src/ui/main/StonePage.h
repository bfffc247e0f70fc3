#pragma once

#include "catalogue/Catalogue.h"

#include <QWidget>

#include <memory>

namespace Ui {
class StonePage;
}

namespace quarvel::ui {

class LinkList;
class SortedComboBox;

// The page of the crystal search (picSearchByStone): one stone in full, its three lists, its
// description and its picture.
class StonePage : public QWidget {
    Q_OBJECT
public:
    explicit StonePage(QWidget* parent = nullptr);
    ~StonePage() override;

    SortedComboBox* pickList() const;
    // The stone's diseases, conditions and organs, in that order.
    QList<LinkList*> resultLists() const;

    // The stone's three lists; a stone the catalogue does not know leaves them empty.
    void showLists(const std::optional<catalogue::Profile>& profile);
    void showStone(const QString& stone, const QString& description, const QPixmap& picture);

Q_SIGNALS:
    // A stone was picked, by the user or the wizard: its name, blanks at both ends removed.
    void stonePicked(const QString& stone);
    // A row of the stone's lists was followed: the entry it names.
    void entryFollowed(quarvel::catalogue::Entry entry);
    void backClicked();

private:
    std::unique_ptr<Ui::StonePage> m_ui;
};

} // namespace quarvel::ui
