#pragma once

#include <Qt>

class QLabel;
class QWidget;

namespace quarvel::ui {

// The About and exit windows: a fixed frame with a title, a system menu and a close box only.
inline constexpr Qt::WindowFlags kFixedWindowHints =
    Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint;

// The program's fonts and colours. A form names the look of each of its widgets in a "look"
// property (the teal title, the purple headings, the blue promotion links...); applyLooks gives
// the form its base face, Verdana 8.25 pt, and every named widget its own font and colour, kept
// readable on a dark desktop theme.
void applyLooks(QWidget* form);

// A small window of the program as laid out: its looks, its size fixed, the program's title and
// icon in its caption, and the same title and a 32-pixel icon in its own title and icon labels.
void dressFixedWindow(QWidget* window, QLabel* icon, QLabel* title);

// Puts the window in the middle of the primary screen's work area.
void centreOnScreen(QWidget* window);

} // namespace quarvel::ui
