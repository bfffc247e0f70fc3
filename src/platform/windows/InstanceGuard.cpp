/*
 * Decides, once per process, whether another copy of the program already runs in this logon
 * session by opening a per-session lock file under folder/program with no sharing allowed. The
 * first call to previousInstanceRunning does the work and stores the outcome in m_state, and later
 * calls return that stored answer. When the folder or the file cannot be had, startUnguarded
 * reports why on stderr and answers as if no copy runs. The destructor closes the held handle, and
 * the delete-on-close flag then removes the file.
 */
#include "platform/InstanceGuard.h"

#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

namespace quarvel::platform {

namespace {

// Gives the system's text for a Win32 error code, with its trailing line break trimmed, or "error
// N" when the system has no text for that code.
QString systemMessage(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    QString text = length ? QString::fromWCharArray(buffer, length).trimmed()
                          : QStringLiteral("error %1").arg(error);
    ::LocalFree(buffer);
    return text;
}

} // namespace

QString ExclusiveFileInstanceGuard::defaultFolder() {
    // The user's own local application data: no other user may create or open files there.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// An empty programName takes the executable's name without its extension, so "C:/apps/quarvel.exe"
// gives "quarvel". An empty folder takes defaultFolder().
ExclusiveFileInstanceGuard::ExclusiveFileInstanceGuard(QString programName, QString folder)
    : m_program(programName.isEmpty()
                    ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                    : std::move(programName))
    , m_folder(folder.isEmpty() ? defaultFolder() : std::move(folder)) {}

ExclusiveFileInstanceGuard::~ExclusiveFileInstanceGuard() {
    if (m_handle)
        ::CloseHandle(static_cast<HANDLE>(m_handle));
}

bool ExclusiveFileInstanceGuard::previousInstanceRunning() {
    // Only the first call reaches the file. Held covers both holding the lock and running
    // unguarded, so neither is retried.
    if (m_state != State::NotAsked)
        return m_state == State::HeldByAnother;

    DWORD session = 0;
    ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
    const QString dir = m_folder + QLatin1Char('/') + m_program;
    // The session id keeps one lock per logon session, so session 1 uses instance-1.lock and
    // copies in other sessions never block each other.
    m_lockPath = dir + QStringLiteral("/instance-%1.lock").arg(session);
    if (m_folder.isEmpty() || !QDir().mkpath(dir))
        return startUnguarded(QStringLiteral("cannot make the folder ") + dir);

    // Opened for no sharing at all: while a copy runs, every other open fails. The system closes
    // the handle of a process that ends in any way, and the file goes with it.
    const HANDLE handle = ::CreateFileW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(m_lockPath).utf16()),
        GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
        FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        m_handle = handle;
        m_state = State::Held;
        return false;
    }
    const DWORD error = ::GetLastError();
    // A sharing violation is the only error that means another copy holds the file. Any other
    // error, such as access denied or a folder in the file's place, leads to an unguarded start.
    if (error == ERROR_SHARING_VIOLATION) {
        m_state = State::HeldByAnother;
        return true;
    }
    return startUnguarded(QDir::toNativeSeparators(m_lockPath) + QStringLiteral(": ") +
                          systemMessage(error));
}

// Sets Held so later calls also answer "no other copy" without trying again. It writes one flushed
// line in the local 8-bit encoding and returns false so the caller carries on.
bool ExclusiveFileInstanceGuard::startUnguarded(const QString& problem) {
    m_state = State::Held;
    const QString line = m_program +
                         QStringLiteral(": starting without the check for another running copy (") +
                         problem + QStringLiteral(")\n");
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return false;
}

} // namespace quarvel::platform
