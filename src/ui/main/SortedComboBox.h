#pragma once

#include <QComboBox>

namespace quarvel::ui {

// A selection-only drop-down list that keeps its entries sorted, ignoring case, whatever the
// order they are added in.
class SortedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit SortedComboBox(QWidget* parent = nullptr);
    void addSorted(const QString& text);
    // The same as adding each in turn, in one insertion.
    void addSorted(QStringList texts);
};

} // namespace quarvel::ui
