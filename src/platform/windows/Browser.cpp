#include "platform/Browser.h"
#include "platform/WebAddress.h"

#include <windows.h>

#include <shellapi.h>

namespace quarvel::platform {

bool DesktopBrowser::open(const QString& address) {
    const std::optional<QUrl> url = webAddress(address);
    if (!url)
        return false;
    // The shell's open verb with the address as the one thing opened: no command interpreter
    // ever reads it, and it stays in Unicode all the way.
    const QString text = url->toString(QUrl::FullyEncoded);
    const auto result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(text.utf16()), nullptr,
                        L"C:\\", SW_SHOWNORMAL));
    return result > 32;
}

} // namespace quarvel::platform
