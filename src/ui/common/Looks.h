#pragma once

class QWidget;

namespace quarvel::ui {

// The program's fonts and colours. A form names the look of each of its widgets in a "look"
// property (the teal title, the purple headings, the blue promotion links...); applyLooks gives
// the form its base face, Verdana 8.25 pt, and every named widget its own font and colour, kept
// readable on a dark desktop theme.
void applyLooks(QWidget* form);

} // namespace quarvel::ui
