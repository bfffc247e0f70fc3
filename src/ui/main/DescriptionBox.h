#pragma once

#include <QPlainTextEdit>

namespace quarvel::ui {

// The read-only box of a stone's description. Showing a text lays the paragraph out once and
// keeps its shaped glyphs, which is most of what a pick costs.
class DescriptionBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DescriptionBox(QWidget* parent = nullptr);

    // What setPlainText does for a read-only box: the text replaced, caret and view at the start.
    void showText(const QString& text);

protected:
    bool event(QEvent* event) override;
};

} // namespace quarvel::ui
