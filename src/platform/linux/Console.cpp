/*
 * Linux forms of the terminal helpers: the process already has its terminal streams, the arguments
 * are argv decoded from the local 8-bit encoding, and the toolkit gets argv unchanged.
 */
#include "platform/Console.h"

#include <cstdio>

namespace quarvel::platform {

void useParentConsole() {}

QStringList commandLineArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

bool writeToTerminal(TerminalStream stream, const QString& text) {
    std::FILE* file = stream == TerminalStream::Output ? stdout : stderr;
    const QByteArray bytes = text.toLocal8Bit();
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    // Success needs the whole text written, the flush to succeed and the stream's error flag
    // clear; the flush also pushes a complaint out before the process may end with _Exit.
    const bool written = std::fwrite(bytes.constData(), 1, size, file) == size;
    return std::fflush(file) == 0 && written && !std::ferror(file);
}

ToolkitArguments::ToolkitArguments(int argc, char* argv[], const QStringList&)
    : m_argc(argc)
    , m_pointers(argv, argv + argc) {
    // Only the pointers are copied, followed by a null entry as C's argv has; nothing is ever
    // refused here.
    m_pointers.push_back(nullptr);
}

} // namespace quarvel::platform
