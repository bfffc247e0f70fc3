/*
 * Checks for a display by environment alone: any of DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM
 * being set counts, so a chosen Qt platform such as offscreen passes too.
 */
#include "platform/Display.h"

#include <QtGlobal>

namespace quarvel::platform {

QString missingDisplay() {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {};
    return QStringLiteral("no display found (DISPLAY and WAYLAND_DISPLAY are not set); start "
                          "Quarvel from a graphical session.");
}

void useHeadlessPlatform() {
    // Qt reads this when the application object is created, so it must be set before then;
    // afterwards missingDisplay finds QT_QPA_PLATFORM set and returns empty.
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace quarvel::platform
