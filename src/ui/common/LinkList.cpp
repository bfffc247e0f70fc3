/*
 * Keeps each row's target under a private data role. Enter, double-click and the hover cursor all
 * test that role, and follow emits followed only for a valid target.
 */
#include "ui/common/LinkList.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace quarvel::ui {

namespace {

// Qt's own roles lie below UserRole, so this one cannot clash with them.
constexpr int kLinkRole = Qt::UserRole + 1;

bool isEnter(const QKeyEvent* event) {
    // The keypad flag is dropped so that keypad Enter counts like Return, while any other modifier
    // rules the key out.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

} // namespace

LinkList::LinkList(QWidget* parent)
    : QListWidget(parent) {
    viewport()->setMouseTracking(true); // for the pointer over the rows
}

void LinkList::setLink(QListWidgetItem* row, const QVariant& target, const QString& hint) {
    row->setData(kLinkRole, target);
    row->setToolTip(hint);
    row->setData(Qt::AccessibleDescriptionRole, hint);
}

QVariant LinkList::link(const QListWidgetItem* row) {
    return row ? row->data(kLinkRole) : QVariant();
}

void LinkList::keyPressEvent(QKeyEvent* event) {
    // Enter on a row without a target falls through to the list's own handling.
    if (isEnter(event) && link(currentItem()).isValid()) {
        event->accept();
        follow(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

// Whatever the style says about activating on one click, following takes two.
void LinkList::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    QListWidgetItem* row = itemAt(event->position().toPoint());
    // The base handler runs first, and the row under the pointer must then be the current one.
    if (event->button() == Qt::LeftButton && row && row == currentItem())
        follow(row);
}

void LinkList::mouseMoveEvent(QMouseEvent* event) {
    if (link(itemAt(event->position().toPoint())).isValid())
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
    QListWidget::mouseMoveEvent(event);
}

void LinkList::follow(const QListWidgetItem* row) {
    const QVariant target = link(row);
    if (target.isValid())
        Q_EMIT followed(target);
}

} // namespace quarvel::ui
