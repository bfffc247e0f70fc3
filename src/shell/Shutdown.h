#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

namespace quarvel::platform {
class Process;
}

namespace quarvel::shell {

// The program's loaded windows, in the order they were loaded, kept by whoever owns them.
class LoadedWindows {
public:
    void add(QObject* window);

    // The one way the program ends: unloads every loaded window in turn, then ends the process
    // at once. A window's own unload handling may call this again; the nested call ends it.
    void endProgram(platform::Process& process);

private:
    std::vector<QPointer<QObject>> m_windows;
};

} // namespace quarvel::shell
