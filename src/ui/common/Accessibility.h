#pragma once

namespace quarvel::ui {

// What screen readers get beyond Qt's own: link labels as links that can be pressed, and of a
// stack of pages only the page in front, as a user sees it. Safe to call more than once.
void installAccessibleInterfaces();

} // namespace quarvel::ui
