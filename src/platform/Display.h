#pragma once

#include <QString>

namespace quarvel::platform {

// Why the program cannot open its windows in this session (no display to show them on), in one
// line; empty where it can.
QString missingDisplay();

// Lets what draws without a window (a sheet written as PDF) run with no display at all.
void useHeadlessPlatform();

} // namespace quarvel::platform
