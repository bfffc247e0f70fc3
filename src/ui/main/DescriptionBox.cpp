#include "ui/main/DescriptionBox.h"

#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace quarvel::ui {

namespace {

// Qt shapes a paragraph again each time it places the caret or paints unless the layout keeps the
// glyphs.
class GlyphKeepingLayout final : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override {
        const QTextBlock end = document()->findBlock(from + charsAdded).next();
        for (QTextBlock block = document()->findBlock(from); block.isValid() && block != end;
             block = block.next())
            block.layout()->setCacheEnabled(true);
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }
};

} // namespace

DescriptionBox::DescriptionBox(QWidget* parent)
    : QPlainTextEdit(parent) {
    auto* document = new QTextDocument(this);
    document->setDocumentLayout(new GlyphKeepingLayout(document));
    document->setDefaultFont(font());
    setDocument(document);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void DescriptionBox::showText(const QString& text) {
    QTextDocument* doc = document();
    QTextCursor all(doc);
    all.beginEditBlock(); // nothing is laid out until the edit ends
    all.setPosition(doc->characterCount() - 1, QTextCursor::KeepAnchor);
    all.insertText(text);
    all.endEditBlock();
    setTextCursor(QTextCursor(doc));
}

bool DescriptionBox::event(QEvent* event) {
    // Ctrl+C copies the text selected here; with none selected, the window's Copy takes it.
    const bool copyKey =
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
    if (copyKey && event->type() == QEvent::ShortcutOverride) {
        event->setAccepted(textCursor().hasSelection());
        return true;
    }
    if (copyKey && textCursor().hasSelection()) {
        copy(); // a read-only box copies only what the mouse selected
        return true;
    }
    return QPlainTextEdit::event(event);
}

} // namespace quarvel::ui
