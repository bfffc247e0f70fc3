#pragma once

#include <QObject>

namespace quarvel::platform {
class Process;
}

namespace quarvel::shell {

// The program's loaded windows, in the order they were loaded; EndProgram unloads them in turn.
void registerLoadedWindow(QObject* window);

// The one way the program ends: unloads every loaded window, then ends the process at once.
void EndProgram(platform::Process& process);

} // namespace quarvel::shell
