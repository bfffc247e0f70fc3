#include "platform/Console.h"

#include <windows.h>

#include <cstdio>

namespace quarvel::platform {

namespace {

bool usable(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

} // namespace

void useParentConsole() {
    // A program built for the window subsystem gets no console. Output already sent to a file or a
    // pipe stays there; otherwise it goes to the console of the terminal that started us, if any.
    const bool hasOutput = usable(STD_OUTPUT_HANDLE);
    const bool hasErrors = usable(STD_ERROR_HANDLE);
    if ((hasOutput && hasErrors) || !::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    FILE* stream = nullptr;
    if (!hasOutput)
        static_cast<void>(::freopen_s(&stream, "CONOUT$", "w", stdout));
    if (!hasErrors)
        static_cast<void>(::freopen_s(&stream, "CONOUT$", "w", stderr));
}

} // namespace quarvel::platform
