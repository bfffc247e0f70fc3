/*
 * Makes a plain-text label act as a link. A left-button release inside it, or Space with no
 * modifiers, emits clicked, and any other input goes to QLabel.
 */
#include "ui/common/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace quarvel::ui {

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label counts as cancelled, as it does for a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        Q_EMIT clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

// Space, as for a push button; Enter stays with the window's default button.
void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace quarvel::ui
