#include "shell/Shutdown.h"

#include "platform/Process.h"

#include <QMetaObject>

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
        // A window is closed through its close() slot, so that this layer needs no widgets; the
        // hidden start-up object has none, and whoever made it owns it.
        if (window && window->metaObject()->indexOfSlot("close()") >= 0)
            QMetaObject::invokeMethod(window.data(), "close", Qt::DirectConnection);
    }
    process.exitNow(0);
}

} // namespace quarvel::shell
