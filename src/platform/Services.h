#pragma once

#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/InstanceGuard.h"
#include "platform/MessageBoxes.h"
#include "platform/PrintDialogs.h"
#include "platform/Process.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"

namespace quarvel::platform {

// The operating system as the program sees it; tests put fakes in its place.
struct Services {
    MessageBoxes& messages;
    Browser& browser;
    InstanceGuard& instance;
    SettingsStore& settings;
    Clock& clock;
    Random& random;
    Process& process;
    PrintDialogs& printing;
};

} // namespace quarvel::platform
