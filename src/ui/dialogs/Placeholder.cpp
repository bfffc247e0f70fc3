/*
 * Watches one box's focus and swaps its placeholder in and out through a named property, so the
 * same code serves line edits and plain text boxes. The object is a child of the box and goes with
 * it.
 */
#include "ui/dialogs/Placeholder.h"

#include "shell/Text.h"
#include "ui/common/Accessibility.h"

#include <QFocusEvent>
#include <QVariant>
#include <QWidget>

namespace quarvel::ui {

Placeholder::Placeholder(QWidget* box, QString placeholder, const char* textProperty)
    : QObject(box)
    , m_box(box)
    , m_placeholder(std::move(placeholder))
    , m_textProperty(textProperty) {
    box->installEventFilter(this);
}

// The box always gets the event too, since false is returned. Text is compared with blanks
// trimmed, so a box holding only blanks gets its placeholder back on leaving.
bool Placeholder::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn;
    if (watched != m_box || (!in && event->type() != QEvent::FocusOut))
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    const QString text = shell::trimBlanks(m_box->property(m_textProperty).toString());
    if (in && text == m_placeholder) {
        // The box is entered: its focus, told next, says it is empty.
        const QuietTextChanges quiet(m_box);
        m_box->setProperty(m_textProperty, QString{});
    } else if (!in && text.isEmpty())
        m_box->setProperty(m_textProperty, m_placeholder);
    return false;
}

} // namespace quarvel::ui
