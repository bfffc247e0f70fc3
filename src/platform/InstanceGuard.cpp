/*
 * Holds the part of the instance check every system shares: the program name defaults to the
 * executable's base name, and the first call to previousInstanceRunning asks the subclass and
 * caches its answer.
 */
#include "platform/InstanceGuard.h"

#include "platform/Console.h"
#include "platform/Process.h"

#include <utility>

namespace quarvel::platform {

SystemInstanceGuard::SystemInstanceGuard(QString programName)
    : m_program(programName.isEmpty() ? executableBaseName() : std::move(programName)) {}

bool SystemInstanceGuard::previousInstanceRunning() {
    if (m_answer == Answer::NotAskedYet) {
        QStringList problems;
        m_answer = ask(problems);
        // When no way could tell, the answer becomes NoOtherCopy so the program runs, and the
        // reason is written once; later calls find the answer set and skip all of this.
        if (m_answer == Answer::NotAskedYet) {
            m_answer = Answer::NoOtherCopy;
            QString name = m_program; // one line, whatever the executable is called
            for (QChar& c : name)
                if (c.category() == QChar::Other_Control)
                    c = u'?';
            writeToTerminal(
                TerminalStream::Errors,
                name + QStringLiteral(": starting without the check for another running copy (") +
                    problems.join(QStringLiteral("; ")) + QStringLiteral(")\n"));
        }
    }
    return m_answer == Answer::OtherCopyRuns;
}

} // namespace quarvel::platform
