/*
 * Keeps a selection-only drop-down in case-blind order. A single entry goes in where a binary
 * search places it. A batch given to an empty list is stable-sorted and added in one call, while a
 * batch given to a non-empty list is inserted one entry at a time. The view set in the constructor
 * makes key moves in the open list pick their entry at once.
 */
#include "ui/main/SortedComboBox.h"

#include <QKeyEvent>
#include <QListView>

#include <algorithm>

namespace quarvel::ui {

namespace {

class KeyPickingView final : public QListView {
public:
    explicit KeyPickingView(QComboBox* combo)
        : m_combo(combo) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        QListView::keyPressEvent(event);
        const QModelIndex current = currentIndex();
        // The index is set only when the row differs, so a key that stays on the current row emits
        // no second index change.
        if (current.isValid() && current.row() != m_combo->currentIndex())
            m_combo->setCurrentIndex(current.row());
    }

private:
    QComboBox* m_combo;
};

} // namespace

SortedComboBox::SortedComboBox(QWidget* parent)
    : QComboBox(parent) {
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
    setView(new KeyPickingView(this));
}

void SortedComboBox::addSorted(const QString& text) {
    // Binary search for the first entry that sorts after text; equal entries keep their order.
    int low = 0;
    int high = count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (QString::compare(itemText(mid), text, Qt::CaseInsensitive) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    insertItem(low, text);
}

void SortedComboBox::addSorted(QStringList texts) {
    if (count() > 0) {
        for (const QString& text : std::as_const(texts))
            addSorted(text);
        return;
    }
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    addItems(texts);
}

} // namespace quarvel::ui
