#include "platform/Browser.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace quarvel::platform {

bool DesktopBrowser::open(const QString& address) {
#ifdef Q_OS_WIN
    // The shell's own opener, with the arguments the program has always used.
    const QByteArray ansi = address.toLocal8Bit();
    const auto result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteA(nullptr, "Open", ansi.constData(), nullptr, "C:\\", SW_SHOWNORMAL));
    return result > 32;
#else
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
#endif
}

} // namespace quarvel::platform
