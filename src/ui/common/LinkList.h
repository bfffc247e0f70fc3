#pragma once

#include <QListWidget>
#include <QVariant>

namespace quarvel::ui {

// A list whose rows may lead somewhere, as links do: a double-click or Enter on such a row reports
// followed(); single clicks and the arrow keys only select, as in any list. The pointer over a
// row that leads somewhere is a hand, and the row's tooltip and accessible description say where.
class LinkList : public QListWidget {
    Q_OBJECT
public:
    explicit LinkList(QWidget* parent = nullptr);

    // Makes the row lead to target, which must be valid; hint tells the user how and where to.
    static void setLink(QListWidgetItem* row, const QVariant& target, const QString& hint);
    // Where the row leads; an invalid value for a row that leads nowhere.
    static QVariant link(const QListWidgetItem* row);

Q_SIGNALS:
    void followed(const QVariant& target);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void follow(const QListWidgetItem* row);
};

} // namespace quarvel::ui
