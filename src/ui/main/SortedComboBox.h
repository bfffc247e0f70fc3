#pragma once

#include <QComboBox>

namespace quarvel::ui {

// A selection-only drop-down list that keeps its entries sorted, ignoring case, whatever the
// order they are added in. With its list open, every entry the keys move to is picked at once,
// as a click would pick it; the mouse pointer passing over entries only highlights them.
class SortedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit SortedComboBox(QWidget* parent = nullptr);
    void addSorted(const QString& text);
    // The same as adding each in turn, in one insertion.
    void addSorted(QStringList texts);
};

} // namespace quarvel::ui
