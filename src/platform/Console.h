#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace quarvel::platform {

// Lets what the command line answers reach the terminal that started the program. Nothing to do
// where every program has its terminal's streams already.
void useParentConsole();

// The command line, the program's name first, with every character the user typed: on Windows
// read from the Unicode command line, never from the C runtime's argv, which holds it in the ANSI
// code page with characters outside it replaced or changed into look-alikes.
QStringList commandLineArguments(int argc, char* argv[]);

enum class TerminalStream { Output, Errors };

// Writes text to standard output or standard error with nothing lost; false when it could not be
// written whole (a full disk, a closed pipe, no stream at all).
bool writeToTerminal(TerminalStream stream, const QString& text);

// What QApplication reads its own options from. Qt reads them in the ANSI code page on Windows, so
// there they are made from the Unicode command line, and an argument the code page cannot hold
// exactly is refused rather than handed on changed. Elsewhere they are argv as it came.
class ToolkitArguments {
public:
    ToolkitArguments(int argc, char* argv[], const QStringList& arguments);
    ToolkitArguments(const ToolkitArguments&) = delete;
    ToolkitArguments& operator=(const ToolkitArguments&) = delete;

    // The first argument that cannot be handed on exactly; empty when there is none.
    const QString& refused() const { return m_refused; }
    // Both live as long as this object, as QApplication needs.
    int& argc() { return m_argc; }
    char** argv() { return m_pointers.data(); }

private:
    int m_argc = 0;
    std::vector<QByteArray> m_bytes;
    std::vector<char*> m_pointers;
    QString m_refused;
};

} // namespace quarvel::platform
