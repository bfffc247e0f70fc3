#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;
class QPixmap;

namespace quarvel::ui {

// Program selections run the same Click handling as the user's: exactly once, even when the entry
// was already current. An index out of range selects nothing and runs nothing.
void selectEntry(QListWidget* list, int row);
void selectEntry(QComboBox* combo, int index);

// Emptying a list or filling it is not a pick: no Click handling runs.
void emptyList(QComboBox* combo);
void replaceEntries(QListWidget* list, const QStringList& texts);

// The selected entry's text, blanks at both ends removed; empty when nothing is selected.
QString selectedText(const QListWidget* list);

// Shows a stone's picture and names it for screen readers. A picture that did not load leaves
// the control as it was.
void showPicture(QLabel* control, const QPixmap& picture, const QString& stone);

} // namespace quarvel::ui
