// Keeps a Wine prefix's desktop up for a whole test run: a window of its own, and nothing else to
// do until the prefix's server ends it. Tests that start together then find the desktop there,
// rather than each starting it at once.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const HWND window = ::CreateWindowExW(0, L"STATIC", L"desktop holder", 0, 0, 0, 0, 0,
                                          HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window)
        return 1;
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
        ::DispatchMessageW(&message);
    return 0;
}
