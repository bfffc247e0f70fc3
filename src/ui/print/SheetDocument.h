#pragma once

// A sheet laid out for paper, and in the two forms the clipboard takes. Only Qt GUI is used
// here, no widgets and no printer: the command line writes PDF files with it without a display.

#include "catalogue/Sheet.h"

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>

class QLocale;
class QMimeData;
class QPagedPaintDevice;

namespace quarvel::ui {

// The paper a locale uses: US Letter where it measures in inches, A4 elsewhere.
QPageSize localePaper(const QLocale& locale);
// Portrait, with margins that every printer can print.
QPageLayout sheetPageLayout(const QPageSize& paper);

// The foot of every page: the program, its version and its disclaimer.
QString sheetFooter();

// The sheet as text: each text on a line of its own, lists under their headings, the footer last.
QString sheetText(const catalogue::Sheet& sheet);
// The text and the same sheet as rich text, picture included, for the clipboard.
QMimeData* sheetMimeData(const catalogue::Sheet& sheet);

// Draws the sheet on the device's pages, the footer at the foot of each; the pages drawn.
int paintSheet(const catalogue::Sheet& sheet, QPagedPaintDevice& device);

struct SheetLayout {
    int pages = 0;
    // Where the stone's picture lands on the first page, in points from the paper's top left
    // corner; empty for a sheet without one.
    QRectF picture;
};
SheetLayout layOutSheet(const catalogue::Sheet& sheet, const QPageSize& paper);

// Writes the sheet as a PDF file on paper. A file of that name is replaced only by a complete
// one: on failure nothing is left behind, the old file stays, and error says why.
bool writeSheetPdf(const catalogue::Sheet& sheet, const QString& path, const QPageSize& paper,
                   QString* error);

} // namespace quarvel::ui
