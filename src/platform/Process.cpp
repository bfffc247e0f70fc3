#include "platform/Process.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

// Built with AddressSanitizer (GCC says so with a macro, Clang with a feature test).
#if defined(__SANITIZE_ADDRESS__)
#define QUARVEL_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARVEL_LEAK_CHECK 1
#endif
#endif

#ifdef QUARVEL_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace quarvel::platform {

QString executableBaseName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString RealProcess::executableBaseName() {
    return platform::executableBaseName();
}

void RealProcess::exitNow(int status) {
    std::fflush(nullptr);
#ifdef QUARVEL_LEAK_CHECK
    // _Exit skips LeakSanitizer's check at exit, so it runs here; a leak makes the run fail.
    if (__lsan_do_recoverable_leak_check() != 0)
        status = EXIT_FAILURE;
    std::fflush(nullptr);
#endif
    std::_Exit(status);
}

} // namespace quarvel::platform
