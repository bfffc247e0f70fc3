/*
 * Turns a catalogue sheet into printed pages, a PDF file, and clipboard text and HTML. HtmlWriter
 * renders a stone, ailment or find sheet as one HTML string whose lengths are 96-dpi pixels. Pages
 * lays that HTML and a footer out for one paint device, cutting the body into page-high slices
 * with the footer under each slice. paintSheet paints those slices on a paged device. layOutSheet
 * lays a sheet out for an in-memory PDF to report its page count and its picture's place in
 * points. writeSheetPdf draws the whole PDF in memory before saving it to its file.
 */
#include "ui/print/SheetDocument.h"

#include "ui/common/Fonts.h"

#include "QuarvelConfig.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QLocale>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <cmath>

namespace quarvel::ui {

namespace {

using catalogue::AilmentSheet;
using catalogue::FindSheet;
using catalogue::Sheet;
using catalogue::StoneSheet;

constexpr qreal kBodyPoints = 10;
constexpr qreal kMarginMillimetres = 15;
// The window shows its pictures at 96 pixels an inch; paper shows them as large.
constexpr qreal kScreenDpi = 96;
// Pages registers the picture under this URL and the HTML's img element names it, so the layout
// finds the image without a file.
const QUrl kPictureUrl(QStringLiteral("sheet:picture"));

// The window's own colours: teal title, purple headings.
constexpr auto kTitleColour = "#008080";
constexpr auto kHeadingColour = "#800080";
constexpr auto kQuietColour = "#404040";

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Writes the HTML of a sheet. Its lengths are screen pixels, 96 an inch, which the text layout
// scales to the device it lays out for.
class HtmlWriter {
public:
    explicit HtmlWriter(QString pictureSource)
        : m_pictureSource(std::move(pictureSource)) {}

    QString write(const Sheet& sheet) {
        // Any content that is neither a find sheet nor an ailment sheet is written as a stone
        // sheet.
        if (const auto* find = std::get_if<FindSheet>(&sheet.content))
            add(sheet.title, *find);
        else if (const auto* ailment = std::get_if<AilmentSheet>(&sheet.content))
            add(*ailment);
        else
            add(std::get<StoneSheet>(sheet.content));
        return m_html;
    }

private:
    // Converts points to 96-dpi pixels, rounded: px(6) is 8, px(14) is 19 (from 18.67), and px(1)
    // is 1 (from 1.33).
    static int px(qreal points) { return static_cast<int>(std::lround(points * kScreenDpi / 72)); }

    // Only text is escaped; style goes into the attribute as given.
    void paragraph(const QString& text, const QString& style) {
        m_html += QStringLiteral("<p style=\"margin-top:0; margin-bottom:%1px; %2\">%3</p>")
                      .arg(px(1))
                      .arg(style, escaped(text));
    }
    void title(const QString& text, qreal points) {
        m_html += QStringLiteral("<p style=\"margin-top:0; margin-bottom:%1px; font-size:%2pt; "
                                 "font-weight:bold; color:%3\">%4</p>")
                      .arg(px(6))
                      .arg(points)
                      .arg(QLatin1String(kTitleColour), escaped(text));
    }
    void heading(const QString& text, qreal spaceAbove = 8) {
        m_html += QStringLiteral("<p style=\"margin-top:%1px; margin-bottom:%2px; "
                                 "font-weight:bold; color:%3\">%4</p>")
                      .arg(px(spaceAbove))
                      .arg(px(2))
                      .arg(QLatin1String(kHeadingColour), escaped(text));
    }
    // The stone card passes 0 space above, so its column headings start level with the top of
    // their cells.
    void list(const catalogue::SheetList& list, qreal spaceAbove = 8) {
        heading(list.heading, spaceAbove);
        for (const QString& item : list.items)
            paragraph(item, QString());
    }

    void add(const StoneSheet& stone, qreal titlePoints = 20) {
        title(stone.name, titlePoints);
        const QImage picture = catalogue::stonePrintPicture(stone.stone);
        // Dividing by kPrintPictureScale gives the picture's size in the HTML's pixels, which the
        // layout then scales to the device.
        const qreal scale = 1.0 / catalogue::kPrintPictureScale;
        const int width = static_cast<int>(std::lround(picture.width() * scale));
        const int height = static_cast<int>(std::lround(picture.height() * scale));
        // The first cell is the picture's width plus a 19 px gap. A null picture leaves the cell
        // 19 px wide and empty.
        m_html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                                 "<td valign=\"top\" width=\"%1\">")
                      .arg(width + px(14));
        if (!picture.isNull())
            m_html += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                          .arg(m_pictureSource)
                          .arg(width)
                          .arg(height);
        m_html += QStringLiteral("</td><td valign=\"top\">");
        paragraph(stone.description, QString());
        m_html += QStringLiteral("</td></tr></table>");
        // The three lists side by side, as a card: each column read top to bottom.
        m_html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                                 "style=\"margin-top:%1px\"><tr>")
                      .arg(px(4));
        // Each list gets a 33% column with 13 px of padding on its right.
        for (const catalogue::SheetList& each : stone.lists) {
            m_html +=
                QStringLiteral("<td valign=\"top\" width=\"33%\" style=\"padding-right:%1px\">")
                    .arg(px(10));
            list(each, 0);
            m_html += QStringLiteral("</td>");
        }
        m_html += QStringLiteral("</tr></table>");
    }

    void add(const AilmentSheet& ailment) {
        title(ailment.name, 20);
        // The kind is shown in quiet italic under the name, followed by the sheet's stone list.
        paragraph(ailment.kind,
                  QStringLiteral("font-style:italic; color:%1").arg(QLatin1String(kQuietColour)));
        list(ailment.stones);
        // A picked stone follows under a rule with 8 px (6 pt) above and below it, and its title
        // is set at 16 pt instead of 20.
        if (ailment.stone) {
            m_html +=
                QStringLiteral("<hr style=\"margin-top:%1px; margin-bottom:%1px\">").arg(px(6));
            add(*ailment.stone, 16);
        }
    }

    void add(const QString& name, const FindSheet& find) {
        title(name, 20);
        paragraph(QLatin1String("Searched for: ") + find.query, QString());
        if (!find.found.note.isEmpty())
            paragraph(
                find.found.note,
                QStringLiteral("font-style:italic; color:%1").arg(QLatin1String(kQuietColour)));
        // Paragraphs rather than table columns: text taken out of the PDF keeps each row
        // together, in order.
        heading(QLatin1String(catalogue::kRankingHeading));
        for (const catalogue::FoundStone& stone : find.found.ranking)
            row(stone.name, stone.terms + QLatin1String(": ") + stone.serves);
        heading(QLatin1String(catalogue::kEntriesHeading));
        for (const catalogue::FoundTerm& term : find.found.terms) {
            row(term.heading, term.count);
            // Entries sit 19 px in from their term's row, with their kind after a dash in the
            // quiet colour.
            for (const catalogue::FoundEntry& entry : term.entries)
                m_html +=
                    QStringLiteral("<p style=\"margin-top:0; margin-bottom:%1px; "
                                   "margin-left:%2px\">%3 <span style=\"color:%4\">"
                                   "\u2014 %5</span></p>")
                        .arg(px(1))
                        .arg(px(14))
                        .arg(escaped(entry.name), QLatin1String(kQuietColour), escaped(entry.kind));
        }
    }

    void row(const QString& strong, const QString& rest) {
        m_html += QStringLiteral("<p style=\"margin-top:%1px; margin-bottom:%2px\"><b>%3</b> "
                                 "\u2014 %4</p>")
                      .arg(px(2))
                      .arg(px(1))
                      .arg(escaped(strong), escaped(rest));
    }

    QString m_pictureSource;
    QString m_html;
};

QFont bodyFont() {
    QFont font = verdana(kBodyPoints);
    // No ligatures: text copied out of the PDF or found in it must be the catalogue's letters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The sheet's body and footer laid out for one device, pages of its paint rectangle.
class Pages {
public:
    // Both documents lay out for the device, so their font metrics are the device's. The margin is
    // 0 because pageSize is already the paint area inside the page margins.
    Pages(const Sheet& sheet, QPaintDevice& device, QSizeF pageSize) {
        const qreal dpi = device.logicalDpiY();
        m_dpi = dpi;
        for (QTextDocument* document : {&m_body, &m_footer}) {
            document->documentLayout()->setPaintDevice(&device);
            document->setDefaultFont(bodyFont());
            document->setDocumentMargin(0);
            document->setUndoRedoEnabled(false);
            document->setTextWidth(pageSize.width());
        }
        // The picture is registered before setHtml, so the img element resolves when the HTML is
        // parsed.
        if (const auto* stone = catalogue::shownStone(sheet)) {
            m_picture = catalogue::stonePrintPicture(stone->stone);
            m_body.addResource(QTextDocument::ImageResource, kPictureUrl, m_picture);
        }
        m_body.setHtml(HtmlWriter(kPictureUrl.toString()).write(sheet));
        m_footer.setHtml(QStringLiteral("<p style=\"font-size:8pt; color:%1\">%2</p>")
                             .arg(QLatin1String(kQuietColour), escaped(sheetFooter())));
        // The gap is 8 points in device pixels, 133.33 at 1200 dpi. The body gets whatever the
        // footer and the gap leave of the page height.
        m_gap = 8 * dpi / 72;
        m_bodyHeight = pageSize.height() - m_footer.size().height() - m_gap;
        m_pageSize = pageSize;
        // Pagination comes from this page size: pageCount and each painted slice both step by
        // m_bodyHeight.
        m_body.setPageSize(QSizeF(pageSize.width(), m_bodyHeight));
    }

    int count() const { return m_body.pageCount(); }

    void paint(QPainter& painter, int page) {
        painter.save();
        // Shifting up by whole slices puts this page's slice at the top. With slice height h, page
        // 2 draws body y from 2h to 3h at device y 0 to h.
        painter.translate(0, -page * m_bodyHeight);
        m_body.drawContents(&painter,
                            QRectF(0, page * m_bodyHeight, m_pageSize.width(), m_bodyHeight));
        painter.restore();
        painter.save();
        // The footer sits at the bottom of every page, with a grey cosmetic line (pen width 0) in
        // the middle of the gap above it.
        const qreal top = m_pageSize.height() - m_footer.size().height();
        painter.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 0));
        painter.drawLine(QPointF(0, top - m_gap / 2), QPointF(m_pageSize.width(), top - m_gap / 2));
        painter.translate(0, top);
        m_footer.drawContents(&painter);
        painter.restore();
    }

    // The picture's place on its page, in device pixels of the paint rectangle.
    QRectF pictureRect() const {
        // Finds the first image fragment in the body and measures it from its block's layout; a
        // body with no image gives an empty rect.
        for (QTextBlock block = m_body.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().isImageFormat())
                    continue;
                const QTextImageFormat image = fragment.charFormat().toImageFormat();
                const int at = fragment.position() - block.position();
                const QTextLine line = block.layout()->lineForTextPosition(at);
                const QRectF box = m_body.documentLayout()->blockBoundingRect(block);
                const qreal x = box.left() + line.cursorToX(at);
                // The image's own size is in the screen pixels of the HTML.
                const qreal width = image.width() * m_dpi / kScreenDpi;
                const qreal height = image.height() * m_dpi / kScreenDpi;
                // The line holds nothing but the picture: its top is the picture's.
                const qreal y = box.top() + line.y();
                return {x, y, width, height};
            }
        }
        return {};
    }

private:
    QTextDocument m_body;
    QTextDocument m_footer;
    QImage m_picture;
    QSizeF m_pageSize;
    qreal m_dpi = 0;
    qreal m_bodyHeight = 0;
    qreal m_gap = 0;
};

// A paged device's width and height are its paint area, inside the margins of its page layout.
QSizeF paintSize(const QPaintDevice& device) {
    return {static_cast<qreal>(device.width()), static_cast<qreal>(device.height())};
}

void addList(QStringList& lines, const catalogue::SheetList& list) {
    // Each list adds a blank line, its heading, and then its items one per line.
    lines << QString() << list.heading << list.items;
}

} // namespace

QPageSize localePaper(const QLocale& locale) {
    // Letter is used only for the US customary system; metric and UK locales get A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QPageLayout sheetPageLayout(const QPageSize& paper) {
    const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                            kMarginMillimetres);
    return QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

QString sheetFooter() {
    return config::windowTitle() + QStringLiteral(" \u00b7 ") + catalogue::disclaimer();
}

// Gives the plain text of the sheet, one line per row. Columns are separated by tabs, and a blank
// line comes before each list or section. The footer closes the text, followed by a final newline.
QString sheetText(const Sheet& sheet) {
    QStringList lines;
    const auto addStone = [&lines](const StoneSheet& stone) {
        lines << stone.name << stone.description;
        for (const catalogue::SheetList& list : stone.lists)
            addList(lines, list);
    };
    if (const auto* stone = std::get_if<StoneSheet>(&sheet.content)) {
        addStone(*stone);
    } else if (const auto* ailment = std::get_if<AilmentSheet>(&sheet.content)) {
        lines << ailment->name << ailment->kind;
        addList(lines, ailment->stones);
        if (ailment->stone) {
            lines << QString();
            addStone(*ailment->stone);
        }
    } else if (const auto* find = std::get_if<FindSheet>(&sheet.content)) {
        // A find sheet starts with the sheet title, while stone and ailment sheets start with the
        // name of what they show.
        lines << sheet.title << QLatin1String("Searched for: ") + find->query;
        if (!find->found.note.isEmpty())
            lines << find->found.note;
        lines << QString() << QLatin1String(catalogue::kRankingHeading);
        for (const catalogue::FoundStone& ranked : find->found.ranking)
            lines << ranked.name + QLatin1Char('\t') + ranked.terms + QLatin1Char('\t') +
                         ranked.serves;
        lines << QString() << QLatin1String(catalogue::kEntriesHeading);
        for (const catalogue::FoundTerm& term : find->found.terms) {
            lines << term.heading + QLatin1Char('\t') + term.count;
            for (const catalogue::FoundEntry& entry : term.entries)
                lines << entry.name + QLatin1Char('\t') + entry.kind;
        }
    }
    lines << QString() << sheetFooter();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QMimeData* sheetMimeData(const Sheet& sheet) {
    // The caller takes ownership of the returned data, as the clipboard does when it is handed
    // over.
    auto* data = new QMimeData;
    data->setText(sheetText(sheet));
    // The picture travels inside the HTML, so that it arrives wherever the text is pasted.
    QString source;
    if (const StoneSheet* stone = catalogue::shownStone(sheet)) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The picture goes in as a JPEG at quality 90, base64-encoded in a data URL. A sheet with
        // no shown stone leaves the source empty.
        catalogue::stonePrintPicture(stone->stone).save(&buffer, "JPG", 90);
        source = QLatin1String("data:image/jpeg;base64,") + QString::fromLatin1(bytes.toBase64());
    }
    QString html = HtmlWriter(source).write(sheet);
    // The clipboard HTML carries the footer as a last paragraph, since it has no page footer.
    html += QStringLiteral("<p style=\"font-size:8pt\">%1</p>").arg(escaped(sheetFooter()));
    data->setHtml(html);
    return data;
}

int paintSheet(const Sheet& sheet, QPagedPaintDevice& device) {
    // The layout is made before the painter starts, for the device's paint area.
    Pages pages(sheet, device, paintSize(device));
    QPainter painter;
    // Returning 0 pages tells the caller that nothing was drawn.
    if (!painter.begin(&device))
        return 0;
    const int count = pages.count();
    for (int page = 0; page < count; ++page) {
        // A new page is started only between pages, since the device begins on its first page.
        if (page > 0)
            device.newPage();
        pages.paint(painter, page);
    }
    painter.end();
    return count;
}

SheetLayout layOutSheet(const Sheet& sheet, const QPageSize& paper) {
    // Laid out for a PDF, as a printer would: the paint device decides the font metrics.
    QBuffer sink;
    // The buffer only takes the writer's output; nothing is painted, and only the layout is used.
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setPageLayout(sheetPageLayout(paper));
    const Pages pages(sheet, writer, paintSize(writer));
    // Converts device pixels to points: at 1200 dpi one pixel is 0.06 pt.
    const qreal toPoints = 72.0 / writer.logicalDpiY();
    QRectF picture = pages.pictureRect();
    if (!picture.isEmpty()) {
        const QRectF paint = writer.pageLayout().paintRect(QPageLayout::Point);
        // The rect is offset by the paint area's top-left in points, which puts it in page
        // coordinates. With 15 mm margins, a picture at pixel x 1000 lands at about 42.52 + 60 =
        // 102.52 pt.
        picture =
            QRectF(paint.left() + picture.left() * toPoints, paint.top() + picture.top() * toPoints,
                   picture.width() * toPoints, picture.height() * toPoints);
    }
    return {pages.count(), picture};
}

bool writeSheetPdf(const Sheet& sheet, const QString& path, const QPageSize& paper,
                   QString* error) {
    // error is optional; each failure sets it when it is given and returns false.
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Drawn in memory first: the file is then written in one piece whose every byte is checked.
    QByteArray pdf;
    {
        // The block ends the writer and the buffer before pdf is written out.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(sheetPageLayout(paper));
        writer.setTitle(sheet.title);
        writer.setCreator(config::windowTitle());
        // A painter that could not start gives 0 pages, and the function fails before any file is
        // opened.
        if (paintSheet(sheet, writer) == 0)
            return fail(QStringLiteral("The page could not be drawn."));
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit.
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // Qt 6.4's commit() overlooks a failed last flush (a full disk), and a write may take only
    // part of the bytes: write until all are taken, flush, and check both. On any failure the
    // unfinished file goes with `file`, and an older one stays as it was.
    for (qint64 written = 0; written < pdf.size();) {
        const qint64 taken = file.write(pdf.constData() + written, pdf.size() - written);
        if (taken <= 0)
            return fail(file.errorString());
        written += taken;
    }
    if (!file.flush())
        return fail(file.errorString());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace quarvel::ui
