#pragma once

#include <QIcon>

namespace quarvel::ui {

// The program's window icon, each size drawn for that size.
QIcon programIcon();

} // namespace quarvel::ui
