#include "ui/common/Accessibility.h"

#include "ui/common/LinkLabel.h"

#include <QAccessibleWidget>
#include <QStackedWidget>

namespace quarvel::ui {

namespace {

class AccessibleLink final : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* label)
        : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && QAccessibleWidget::text(t).isEmpty())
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

QAccessibleInterface* accessibleInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new AccessibleLink(static_cast<LinkLabel*>(object));
    if (className == QLatin1String(QStackedWidget::staticMetaObject.className()))
        return new AccessibleStack(static_cast<QStackedWidget*>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace quarvel::ui
