#include "shell/Shutdown.h"

#include "platform/Process.h"

#include <QWidget>

namespace quarvel::shell {

void LoadedWindows::add(QObject* window) {
    m_windows.emplace_back(window);
}

void LoadedWindows::endProgram(platform::Process& process) {
    // Each window leaves the list before it is unloaded: its own unload handling may call us
    // again, and that nested call walks only what is still loaded.
    while (!m_windows.empty()) {
        const QPointer<QObject> window = m_windows.front();
        m_windows.erase(m_windows.begin());
        // The hidden start-up object has no window to close, and whoever made it owns it.
        if (auto* widget = qobject_cast<QWidget*>(window.data()))
            widget->close();
    }
    process.exitNow(0);
}

} // namespace quarvel::shell
