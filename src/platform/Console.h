#pragma once

#include <QtGlobal>

namespace quarvel::platform {

// Lets what the command line answers reach the terminal that started the program. Nothing to do
// where every program has its terminal's streams already.
#ifdef Q_OS_WIN
void useParentConsole();
#else
inline void useParentConsole() {}
#endif

} // namespace quarvel::platform
