#include "ui/common/Accessibility.h"

#include "ui/common/LinkLabel.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QStackedWidget>
#include <QTreeView>
#include <QVariant>

namespace quarvel::ui {

namespace {

constexpr const char* kRoleProperty = "quarvelAccessibleRole";
constexpr const char* kQuietProperty = "quarvelQuietText";

class AccessibleLink final : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* label)
        : QAccessibleWidget(label, QAccessible::Link) {}

    // Qt names a control without a name of its own after the group box around it; a link says
    // where it goes by its own text.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const LinkLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            Q_EMIT static_cast<LinkLabel*>(widget())->clicked();
    }
};

// Qt lists every page of a stack, and the items of a covered page's lists still say they are
// showing; a reader should meet only the page in front.
class AccessibleStack final : public QAccessibleWidget {
public:
    explicit AccessibleStack(QStackedWidget* stack)
        : QAccessibleWidget(stack, QAccessible::LayeredPane) {}

    int childCount() const override { return current() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && current() ? QAccessible::queryAccessibleInterface(current()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && current() && child->object() == current() ? 0 : -1;
    }

private:
    QWidget* current() const { return static_cast<QStackedWidget*>(widget())->currentWidget(); }
};

// A selection-only drop-down list. Qt's own offers its value only as its name, which readers
// take for the name of a control labelled by its heading; as text, the value is read with the
// heading. Qt tells a change of the value as a change of the name, which readers take for a
// repeat; it is told again as the value's text put in, selected as a drop-down list shows it,
// which readers speak. (A change of the description would be the plainer way, but Qt 6.4 sends
// readers the object in place of the new text.)
class AccessibleDropDown final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleDropDown(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
        case QAccessible::Value:
            return combo()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        return s;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == combo()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            combo()->showPopup();
    }

    // The text interface, read-only: the value, all of it selected.
    QString text(int start, int end) const override { return value().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(value().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return value().isEmpty() ? 0 : 1; }
    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = index == 0 ? characterCount() : 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    QString value() const { return combo()->currentText(); }
};

class AccessibleWithRole final : public QAccessibleWidget {
public:
    AccessibleWithRole(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}
};

QAccessibleInterface* accessibleInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new AccessibleLink(static_cast<LinkLabel*>(object));
    if (className == QLatin1String(QStackedWidget::staticMetaObject.className()))
        return new AccessibleStack(static_cast<QStackedWidget*>(object));
    if (auto* combo = qobject_cast<QComboBox*>(object); combo && !combo->isEditable())
        return new AccessibleDropDown(combo);
    if (object && object->isWidgetType()) {
        const QVariant role = object->property(kRoleProperty);
        if (role.isValid())
            return new AccessibleWithRole(static_cast<QWidget*>(object),
                                          static_cast<QAccessible::Role>(role.toInt()));
    }
    return nullptr;
}

// The row a tree shows an index in, counting the rows of expanded branches above it.
int visualRow(const QAbstractItemView* view, QModelIndex index) {
    const auto* tree = qobject_cast<const QTreeView*>(view);
    if (!tree)
        return index.row();
    int row = 0;
    for (index = tree->indexAbove(index); index.isValid(); index = tree->indexAbove(index))
        ++row;
    return row;
}

void forward(QAccessibleEvent* event);

// Qt tells a list's focus as the focus of the list, without its current row: a reader says how
// many rows there are and the user does not hear where the keys are. And a list tells the focus
// of its current row even when the program moves the row of a list that has no focus, which
// draws the reader's focus away from where the keys are. True when the event is dealt with.
bool tellListFocus(QAbstractItemView* view, QAccessibleEvent* event) {
    if (event->child() >= 0)
        return !view->hasFocus();
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return false;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* cell =
        table ? table->cellAt(visualRow(view, current), current.column()) : nullptr;
    if (!cell)
        return false;
    forward(event);
    QAccessibleEvent row(view, QAccessible::Focus);
    row.setChild(list->indexOfChild(cell));
    forward(&row);
    return true;
}

// What readers are better off not hearing: a notification with nothing to tell as its window
// opens, and the text a form field puts in or takes out around the user's own typing.
bool unheard(const QAccessibleEvent* event) {
    QObject* object = event->object();
    if (!object)
        return false;
    if (event->type() == QAccessible::ObjectShow && object->isWidgetType() &&
        object->property(kRoleProperty).toInt() == QAccessible::Notification &&
        static_cast<QWidget*>(object)->accessibleName().isEmpty())
        return true;
    if (!object->property(kQuietProperty).toBool())
        return false;
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::ValueChanged:
        return true;
    default:
        return false;
    }
}

void updateAccessibility(QAccessibleEvent* event) {
    QObject* object = event->object();
    auto* view = qobject_cast<QAbstractItemView*>(object);
    if (event->type() == QAccessible::Focus && view && tellListFocus(view, event))
        return;
    if (unheard(event))
        return;
    forward(event);
    auto* combo = qobject_cast<QComboBox*>(object);
    if (event->type() == QAccessible::ValueChanged && combo && combo->hasFocus() &&
        !combo->view()->isVisible()) {
        QAccessibleTextInsertEvent told(combo, 0, combo->currentText());
        forward(&told);
    }
}

// Hands an event on to the platform's bridge, which takes it when no handler is installed.
void forward(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&updateAccessibility);
}

} // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleInterface);
        QAccessible::installUpdateHandler(&updateAccessibility);
        return true;
    }();
    Q_UNUSED(installed);
}

void setAccessibleRole(QWidget* window, QAccessible::Role role) {
    window->setProperty(kRoleProperty, static_cast<int>(role));
}

QuietTextChanges::QuietTextChanges(QObject* object)
    : m_object(object) {
    m_object->setProperty(kQuietProperty, true);
}

QuietTextChanges::~QuietTextChanges() {
    m_object->setProperty(kQuietProperty, QVariant{});
}

} // namespace quarvel::ui
