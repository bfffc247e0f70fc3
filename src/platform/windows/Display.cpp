#include "platform/Display.h"

namespace quarvel::platform {

// Every Windows session has its desktop, and the windows platform draws without showing anything.
QString missingDisplay() {
    return {};
}

void useHeadlessPlatform() {}

} // namespace quarvel::platform
