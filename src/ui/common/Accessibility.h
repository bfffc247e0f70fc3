#pragma once

#include <QAccessible>

class QObject;
class QWidget;

namespace quarvel::ui {

// What screen readers get beyond Qt's own: link labels as links that can be pressed, of a stack
// of pages only the page in front, drop-down lists that tell their value and its changes, and
// lists and trees whose rows are read where the keys are. Safe to call more than once.
void installAccessibleInterfaces();

// A window that screen readers are to present in a role of its own, such as a dialog that opens
// by itself. Call before the window is first shown.
void setAccessibleRole(QWidget* window, QAccessible::Role role);

// While one lives, changes of the object's text are not told to screen readers: for a program's
// own change that the focus change telling the same comes right after.
class QuietTextChanges {
public:
    explicit QuietTextChanges(QObject* object);
    ~QuietTextChanges();
    QuietTextChanges(const QuietTextChanges&) = delete;
    QuietTextChanges& operator=(const QuietTextChanges&) = delete;

private:
    QObject* m_object;
};

} // namespace quarvel::ui
