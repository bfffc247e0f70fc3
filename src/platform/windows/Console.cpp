#include "platform/Console.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <optional>

namespace quarvel::platform {

namespace {

bool usable(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// The console of the terminal we were started from, for a stream that goes nowhere yet.
void attachStream(DWORD which, FILE* stream) {
    if (usable(::GetStdHandle(which)))
        return;
    const HANDLE console =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (!usable(console))
        return;
    ::SetStdHandle(which, console);
    FILE* reopened = nullptr;
    static_cast<void>(::freopen_s(&reopened, "CONOUT$", "w", stream));
}

bool writeAll(HANDLE handle, const char* data, qsizetype size) {
    while (size > 0) {
        DWORD done = 0;
        const auto chunk = static_cast<DWORD>(qMin<qsizetype>(size, 1 << 20));
        if (!::WriteFile(handle, data, chunk, &done, nullptr) || done == 0)
            return false;
        data += done;
        size -= done;
    }
    return true;
}

bool writeAllToConsole(HANDLE handle, const QString& text) {
    const auto* data = reinterpret_cast<const wchar_t*>(text.utf16());
    qsizetype size = text.size();
    while (size > 0) {
        DWORD done = 0;
        const auto chunk = static_cast<DWORD>(qMin<qsizetype>(size, 8192));
        if (!::WriteConsoleW(handle, data, chunk, &done, nullptr) || done == 0)
            return false;
        data += done;
        size -= done;
    }
    return true;
}

// The argument in the ANSI code page, if that holds it exactly: no character replaced and none
// changed into a look-alike ("best fit").
std::optional<QByteArray> exactlyInAnsi(const QString& argument) {
    if (argument.isEmpty())
        return QByteArray();
    const auto* wide = reinterpret_cast<const wchar_t*>(argument.utf16());
    const int length = static_cast<int>(argument.size());
    BOOL replaced = FALSE;
    const int size = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0,
                                           nullptr, &replaced);
    if (size <= 0 || replaced)
        return std::nullopt;
    QByteArray bytes(size, '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), size, nullptr,
                          &replaced);
    if (replaced || QString::fromLocal8Bit(bytes) != argument)
        return std::nullopt;
    return bytes;
}

} // namespace

void useParentConsole() {
    // A program built for the window subsystem gets no console. Output already sent to a file or a
    // pipe stays there; otherwise it goes to the console of the terminal that started us, if any.
    if ((usable(::GetStdHandle(STD_OUTPUT_HANDLE)) && usable(::GetStdHandle(STD_ERROR_HANDLE))) ||
        !::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    attachStream(STD_OUTPUT_HANDLE, stdout);
    attachStream(STD_ERROR_HANDLE, stderr);
}

QStringList commandLineArguments(int, char*[]) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    QStringList arguments;
    if (!wide)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments.append(QString::fromWCharArray(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

bool writeToTerminal(TerminalStream stream, const QString& text) {
    const HANDLE handle =
        ::GetStdHandle(stream == TerminalStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (!usable(handle))
        return false;
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // A console takes UTF-16 whatever its code page; a file or a pipe gets UTF-8, which holds every
    // character, where the ANSI code page would lose those outside it.
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode))
        return writeAllToConsole(handle, lines);
    const QByteArray bytes = lines.toUtf8();
    return writeAll(handle, bytes.constData(), bytes.size());
}

ToolkitArguments::ToolkitArguments(int argc, char* argv[], const QStringList& arguments) {
    // The program's own path is not an option: Qt finds it by the Unicode API.
    m_bytes.push_back(argc > 0 ? QByteArray(argv[0]) : QByteArray("Quarvel"));
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const std::optional<QByteArray> bytes = exactlyInAnsi(arguments[i]);
        if (!bytes) {
            m_refused = arguments[i];
            break;
        }
        m_bytes.push_back(*bytes);
    }
    for (QByteArray& bytes : m_bytes)
        m_pointers.push_back(bytes.data());
    m_argc = static_cast<int>(m_bytes.size());
    m_pointers.push_back(nullptr);
}

} // namespace quarvel::platform
