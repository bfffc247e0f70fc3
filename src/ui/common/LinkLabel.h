#pragma once

#include <QLabel>

namespace quarvel::ui {

// A label that acts as a web link: hand cursor, reachable by Tab, and a click (or Space while it
// has the focus) reports clicked().
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quarvel::ui
