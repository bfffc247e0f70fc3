/*
 * Accepts an address only when strict parsing succeeds, the scheme is http or https and there is a
 * host; anything else yields nullopt.
 */
#include "platform/WebAddress.h"

namespace quarvel::platform {

std::optional<QUrl> webAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

} // namespace quarvel::platform
