#pragma once

#include <QColor>
#include <QPalette>

namespace quarvel::ui {

// The program's own text colours (teal title, green texts, purple headings, blue links…) are kept
// as they are on a light window; on a dark desktop theme they are lightened until they read.
QColor readableOn(const QColor& colour, const QColor& background);

// WCAG contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace quarvel::ui
