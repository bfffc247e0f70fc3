/*
 * Helpers that set the rows and contents of lists and drop-down lists, keeping their signals quiet
 * where a change should not be heard.
 */
#include "ui/main/Panes.h"

#include "shell/Text.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSignalBlocker>

namespace quarvel::ui {

// The row is cleared silently and then set, so currentRowChanged goes out once even for the row
// already current; a row out of range changes nothing. The combo box overload does the same.
void selectEntry(QListWidget* list, int row) {
    if (row < 0 || row >= list->count())
        return;
    {
        const QSignalBlocker blocker(list);
        list->setCurrentRow(-1);
    }
    list->setCurrentRow(row);
}

void selectEntry(QComboBox* combo, int index) {
    if (index < 0 || index >= combo->count())
        return;
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(-1);
    }
    combo->setCurrentIndex(index);
}

void emptyList(QComboBox* combo) {
    const QSignalBlocker blocker(combo);
    combo->clear();
}

void replaceEntries(QListWidget* list, const QStringList& texts) {
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(texts);
}

QString selectedText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item ? shell::trimBlanks(item->text()) : QString{};
}

// A null picture leaves the label's old picture and accessible name in place.
void showPicture(QLabel* control, const QPixmap& picture, const QString& stone) {
    if (picture.isNull())
        return;
    control->setPixmap(picture);
    control->setAccessibleName(QLatin1String("Picture of ") + stone);
}

} // namespace quarvel::ui
