// What the visible windows of a Wine prefix show, for the end-to-end tests to read where X sees
// only pixels: one line for each control of each top-level window,
//   title <TAB> class <TAB> text <TAB> checked
// with checked 1 for a ticked check box and 0 otherwise, in UTF-8, line breaks in a text as blanks.

#include <windows.h>

#include <string>

namespace {

void print(const std::wstring& line) {
    const int length = static_cast<int>(line.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, line.data(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), length, bytes.data(), size, nullptr, nullptr);
    bytes += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
              &written, nullptr);
}

// Asks the window itself: the controls of another process keep their texts to themselves.
LRESULT ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &result))
        return 0;
    return static_cast<LRESULT>(result);
}

std::wstring textOf(HWND window) {
    wchar_t buffer[4096] = {};
    const LRESULT length =
        ask(window, WM_GETTEXT, sizeof buffer / sizeof *buffer, reinterpret_cast<LPARAM>(buffer));
    std::wstring text(buffer, static_cast<size_t>(length));
    for (wchar_t& c : text)
        if (c == L'\r' || c == L'\n' || c == L'\t')
            c = L' ';
    return text;
}

std::wstring classOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

BOOL CALLBACK printControl(HWND control, LPARAM title) {
    if (!IsWindowVisible(control))
        return TRUE;
    const std::wstring kind = classOf(control);
    const bool checked = kind == L"Button" && ask(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    print(*reinterpret_cast<const std::wstring*>(title) + L'\t' + kind + L'\t' + textOf(control) +
          L'\t' + (checked ? L'1' : L'0'));
    return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM) {
    if (!IsWindowVisible(window))
        return TRUE;
    const std::wstring title = textOf(window);
    print(title + L"\t\t\t0");
    EnumChildWindows(window, printControl, reinterpret_cast<LPARAM>(&title));
    return TRUE;
}

} // namespace

int main() {
    return EnumWindows(printWindow, 0) ? 0 : 1;
}
