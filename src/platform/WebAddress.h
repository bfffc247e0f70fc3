#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace quarvel::platform {

// The address as a web page's, when it is one: http or https, with a host, well formed. Nothing
// else is handed to a browser: on Windows the shell would run a program or open a file named so.
std::optional<QUrl> webAddress(const QString& address);

} // namespace quarvel::platform
