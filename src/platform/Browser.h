#pragma once

#include <QString>

namespace quarvel::platform {

// Hands an address to the user's default web browser and returns at once.
class Browser {
public:
    virtual ~Browser() = default;
    // False when no opener took the address; callers decide whether that matters.
    virtual bool open(const QString& address) = 0;
};

// Goes through the desktop's standard opener (xdg-open or the portal on Linux, the shell on
// Windows), never through a shell command line. What Qt logs meanwhile is passed on without the
// address, which may carry personal data.
class DesktopBrowser final : public Browser {
public:
    bool open(const QString& address) override;
};

} // namespace quarvel::platform
