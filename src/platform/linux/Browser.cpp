#include "platform/Browser.h"
#include "platform/WebAddress.h"

#include <QDesktopServices>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cstdio>

namespace quarvel::platform {

namespace {

// While an address is handed on, Qt's own complaints (no browser found, the opener failed to
// start) quote it in full, and a referral address holds names and e-mail addresses. The messages
// still go to whoever handled them before, without the address.
class AddressRedaction {
public:
    explicit AddressRedaction(const QUrl& url) {
        m_forms << url.toString() << url.toDisplayString() << url.toString(QUrl::FullyEncoded)
                << url.toString(QUrl::PrettyDecoded);
        const QUrlQuery query(url);
        for (const auto& item : query.queryItems(QUrl::FullyDecoded))
            m_pieces << item.second;
        for (const auto& item : query.queryItems(QUrl::FullyEncoded))
            m_pieces << item.second;
        m_pieces.removeIf([](const QString& piece) { return piece.size() < 3; });
        m_forms.removeDuplicates();
        // The longest first, so that no form is left half replaced by a shorter one.
        std::sort(m_forms.begin(), m_forms.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        s_active = this;
        m_previous = qInstallMessageHandler(&AddressRedaction::handle);
    }
    ~AddressRedaction() {
        qInstallMessageHandler(m_previous);
        s_active = nullptr;
    }
    AddressRedaction(const AddressRedaction&) = delete;
    AddressRedaction& operator=(const AddressRedaction&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const AddressRedaction* self = s_active;
        QString text = message;
        for (const QString& form : self->m_forms)
            text.replace(form, QStringLiteral("<address withheld>"));
        for (const QString& piece : self->m_pieces) {
            if (text.contains(piece)) {
                text = QStringLiteral("Could not hand an address to a web browser (Qt's message "
                                      "withheld: it named the address)");
                break;
            }
        }
        if (self->m_previous) {
            self->m_previous(type, context, text);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
            std::fflush(stderr);
        }
    }

    static inline AddressRedaction* s_active = nullptr;
    QStringList m_forms;
    QStringList m_pieces;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

bool DesktopBrowser::open(const QString& address) {
    const std::optional<QUrl> url = webAddress(address);
    if (!url)
        return false;
    const AddressRedaction redaction(*url);
    return QDesktopServices::openUrl(*url);
}

} // namespace quarvel::platform
