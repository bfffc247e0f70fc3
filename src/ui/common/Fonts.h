#pragma once

#include <QFont>

namespace quarvel::ui {

// The program's face is Verdana; where it is missing (most Linux desktops) a sans face of
// similar width stands in, so that no fixed text is clipped.
QFont verdana(qreal pointSize, bool bold = false);

} // namespace quarvel::ui
