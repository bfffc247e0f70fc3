#include "platform/windows/RegistryStore.h"

#include <windows.h>

#include <QByteArray>

#include <optional>
#include <string>
#include <utility>

namespace quarvel::platform {

namespace {

// A date takes a dozen characters; anything much longer was not written by this program.
constexpr DWORD kLargestValueBytes = 4096;

std::wstring keyPath(const QString& base, const QString& application, const QString& section) {
    return (base + QLatin1Char('\\') + application + QLatin1Char('\\') + section).toStdWString();
}

// The program's texts hold one character per byte of the ANSI code page; earlier copies stored
// them through the ANSI registry functions, so the same conversion reads and writes their values.
// A double-byte code page (Japanese, Korean…) cannot hold every such byte, so there a text whose
// bytes would not come back is stored with each byte as the character of that code (Latin-1),
// which always does.
std::optional<std::wstring> ansiToWide(const QByteArray& bytes) {
    const int length = ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.constData(),
                                             static_cast<int>(bytes.size()), nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.constData(),
                          static_cast<int>(bytes.size()), wide.data(), length);
    return wide;
}

std::optional<QByteArray> wideToAnsi(const std::wstring& wide) {
    BOOL replaced = FALSE;
    const int length =
        ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                              static_cast<int>(wide.size()), nullptr, 0, nullptr, &replaced);
    if (length <= 0 || replaced)
        return std::nullopt;
    QByteArray bytes(length, '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                          bytes.data(), length, nullptr, &replaced);
    return replaced ? std::nullopt : std::optional(bytes);
}

std::wstring toStored(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    if (bytes.isEmpty())
        return {};
    if (const std::optional<std::wstring> wide = ansiToWide(bytes);
        wide && wideToAnsi(*wide) == bytes)
        return *wide;
    return text.toStdWString();
}

QString fromStored(const std::wstring& wide) {
    if (wide.empty())
        return {};
    if (const std::optional<QByteArray> bytes = wideToAnsi(wide);
        bytes && ansiToWide(*bytes) == wide)
        return QString::fromLatin1(*bytes);
    // Written in the form that any code page keeps, or by something else: each character as it is;
    // those beyond one byte are no text of ours and make the date unreadable, as they should.
    return QString::fromStdWString(wide);
}

class Key {
public:
    ~Key() {
        if (m_key)
            ::RegCloseKey(m_key);
    }
    HKEY* out() { return &m_key; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

} // namespace

RegistryStore::RegistryStore(QString base)
    : m_base(std::move(base)) {}

QString RegistryStore::location(const QString& application, const QString& section) const {
    return QStringLiteral("HKEY_CURRENT_USER\\") +
           QString::fromStdWString(keyPath(m_base, application, section));
}

std::optional<QString> RegistryStore::read(const QString& application, const QString& section,
                                           const QString& key) {
    if (application.isEmpty())
        return std::nullopt;
    Key handle;
    const LSTATUS opened =
        ::RegOpenKeyExW(HKEY_CURRENT_USER, keyPath(m_base, application, section).c_str(), 0,
                        KEY_QUERY_VALUE, handle.out());
    if (opened == ERROR_FILE_NOT_FOUND)
        return QString{};
    if (opened != ERROR_SUCCESS)
        return std::nullopt;

    const std::wstring name = toStored(key);
    DWORD type = 0;
    DWORD bytes = 0;
    const LSTATUS sized =
        ::RegQueryValueExW(handle.get(), name.c_str(), nullptr, &type, nullptr, &bytes);
    if (sized == ERROR_FILE_NOT_FOUND)
        return QString{};
    // Another type or a huge value is no date this program wrote: leave it as it is.
    if (sized != ERROR_SUCCESS || type != REG_SZ || bytes > kLargestValueBytes)
        return std::nullopt;

    std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD got = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (::RegQueryValueExW(handle.get(), name.c_str(), nullptr, &type,
                           reinterpret_cast<BYTE*>(value.data()), &got) != ERROR_SUCCESS ||
        type != REG_SZ)
        return std::nullopt;
    value.resize(got / sizeof(wchar_t));
    // A stored string may or may not carry its terminating zero.
    while (!value.empty() && value.back() == L'\0')
        value.pop_back();
    return fromStored(value);
}

bool RegistryStore::write(const QString& application, const QString& section, const QString& key,
                          const QString& value) {
    if (application.isEmpty())
        return false;
    Key handle;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, keyPath(m_base, application, section).c_str(), 0,
                          nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, handle.out(),
                          nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring name = toStored(key);
    const std::wstring text = toStored(value);
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return ::RegSetValueExW(handle.get(), name.c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(text.c_str()), bytes) == ERROR_SUCCESS;
}

} // namespace quarvel::platform
