#include "shell/Shutdown.h"

#include "platform/Process.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace quarvel::shell {

namespace {

std::vector<QPointer<QObject>>& loadedWindows() {
    static std::vector<QPointer<QObject>> windows;
    return windows;
}

} // namespace

void registerLoadedWindow(QObject* window) {
    loadedWindows().emplace_back(window);
}

void EndProgram(platform::Process& process) {
    // A snapshot: unloading a window may run its own handling, which may call us again.
    const std::vector<QPointer<QObject>> windows = loadedWindows();
    for (const QPointer<QObject>& window : windows) {
        if (!window)
            continue;
        // A window already closing refuses a second close; that is the expected re-entry. The
        // hidden start-up object has no window to close, and whoever made it owns its memory.
        if (auto* widget = qobject_cast<QWidget*>(window.data()))
            widget->close();
    }
    std::erase_if(loadedWindows(), [](const QPointer<QObject>& w) { return w.isNull(); });
    process.exitNow(0);
}

} // namespace quarvel::shell
