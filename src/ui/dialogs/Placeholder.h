#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace quarvel::ui {

// A box whose placeholder is its real text: the text goes when the user enters the box still
// holding it, and comes back when the user leaves the box empty (blanks do not count). Only moves
// of the focus inside the window count: switching to another program, a message box or the box's
// own context menu leave it as it is.
class Placeholder : public QObject {
    Q_OBJECT
public:
    // textProperty: the box's text, "text" for a line edit, "plainText" for a text box.
    Placeholder(QWidget* box, QString placeholder, const char* textProperty = "text");

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_box;
    QString m_placeholder;
    const char* m_textProperty;
};

} // namespace quarvel::ui
