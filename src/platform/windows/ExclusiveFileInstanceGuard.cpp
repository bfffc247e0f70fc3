#include "platform/windows/ExclusiveFileInstanceGuard.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <QDir>
#include <QStandardPaths>

#include <memory>

namespace quarvel::platform {

namespace {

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

const wchar_t* wide(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

struct LocalFreer {
    void operator()(void* memory) const { ::LocalFree(memory); }
};

// The user this process runs as, as "S-1-5-21-…"; empty when it cannot be told.
QString userSid() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::unique_ptr<char[]> user(new char[size ? size : 1]);
    wchar_t* text = nullptr;
    if (size && ::GetTokenInformation(token, TokenUser, user.get(), size, &size))
        ::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.get())->User.Sid, &text);
    ::CloseHandle(token);
    const std::unique_ptr<wchar_t, LocalFreer> owned(text);
    return text ? QString::fromWCharArray(text) : QString();
}

bool ownedBy(HANDLE object, const QString& sid) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(object, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                          nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    const std::unique_ptr<void, LocalFreer> owned(descriptor);
    wchar_t* text = nullptr;
    if (!owner || !::ConvertSidToStringSidW(owner, &text))
        return false;
    const std::unique_ptr<wchar_t, LocalFreer> ownedText(text);
    return QString::fromWCharArray(text) == sid;
}

} // namespace

QString ExclusiveFileInstanceGuard::defaultFolder() {
    // The user's own local application data: no other user may create or open files there.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

ExclusiveFileInstanceGuard::ExclusiveFileInstanceGuard(QString programName, QString folder)
    : SystemInstanceGuard(std::move(programName))
    , m_folder(folder.isEmpty() ? defaultFolder() : std::move(folder)) {}

ExclusiveFileInstanceGuard::~ExclusiveFileInstanceGuard() {
    for (void* handle : {m_file, m_mutex})
        if (handle)
            ::CloseHandle(static_cast<HANDLE>(handle));
}

ExclusiveFileInstanceGuard::Answer ExclusiveFileInstanceGuard::ask(QStringList& problems) {
    const Answer byFile = askLockFile(problems);
    if (byFile == Answer::OtherCopyRuns)
        return byFile;
    // Every copy holds the session's mutex too, so that a copy whose folder failed and a copy
    // whose folder works still see each other.
    const Answer byMutex = askMutex(problems);
    if (byMutex == Answer::OtherCopyRuns)
        return byMutex;
    return m_file || m_mutex ? Answer::NoOtherCopy : Answer::NotAskedYet;
}

// A file opened for no sharing at all: while a copy runs, every other open fails. The system
// closes the handle of a process that ends in any way, and the file goes with it.
ExclusiveFileInstanceGuard::Answer ExclusiveFileInstanceGuard::askLockFile(QStringList& problems) {
    DWORD session = 0;
    ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
    const QString dir = m_folder + QLatin1Char('/') + program();
    m_lockPath = dir + QStringLiteral("/instance-%1.lock").arg(session);
    if (m_folder.isEmpty() || !QDir().mkpath(dir)) {
        problems.append(QStringLiteral("cannot make the folder ") + QDir::toNativeSeparators(dir));
        return Answer::NotAskedYet;
    }
    const HANDLE handle = ::CreateFileW(
        wide(QDir::toNativeSeparators(m_lockPath)), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
        OPEN_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
        nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        m_file = handle;
        return Answer::NoOtherCopy;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_SHARING_VIOLATION)
        return Answer::OtherCopyRuns;
    problems.append(QDir::toNativeSeparators(m_lockPath) + QStringLiteral(": ") +
                    systemMessage(error));
    return Answer::NotAskedYet;
}

// A mutex of this session's namespace named after the user, which only that user may open: one
// made by another user, even under our name, is not ours and answers nothing.
ExclusiveFileInstanceGuard::Answer ExclusiveFileInstanceGuard::askMutex(QStringList& problems) {
    const QString sid = userSid();
    if (sid.isEmpty()) {
        problems.append(QStringLiteral("the user's security identifier cannot be read"));
        return Answer::NotAskedYet;
    }
    m_mutexName = QStringLiteral("Local\\%1-%2").arg(program(), sid);
    const QString rules = QStringLiteral("O:%1D:P(A;;GA;;;%1)").arg(sid);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(wide(rules), SDDL_REVISION_1,
                                                                &descriptor, nullptr)) {
        problems.append(QStringLiteral("no security descriptor: ") +
                        systemMessage(::GetLastError()));
        return Answer::NotAskedYet;
    }
    const std::unique_ptr<void, LocalFreer> owned(descriptor);
    SECURITY_ATTRIBUTES attributes{sizeof(attributes), descriptor, FALSE};
    const HANDLE mutex = ::CreateMutexW(&attributes, FALSE, wide(m_mutexName));
    const DWORD error = ::GetLastError();
    if (!mutex) {
        problems.append(m_mutexName + QStringLiteral(": ") + systemMessage(error));
        return Answer::NotAskedYet;
    }
    if (error == ERROR_ALREADY_EXISTS && !ownedBy(mutex, sid)) {
        ::CloseHandle(mutex);
        problems.append(m_mutexName + QStringLiteral(": made by another user"));
        return Answer::NotAskedYet;
    }
    m_mutex = mutex;
    return error == ERROR_ALREADY_EXISTS ? Answer::OtherCopyRuns : Answer::NoOtherCopy;
}

} // namespace quarvel::platform
