#pragma once

// The one place that picks each system's own classes.

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include "platform/windows/ExclusiveFileInstanceGuard.h"
#include "platform/windows/RegistryStore.h"
#else
#include "platform/linux/FileLockInstanceGuard.h"
#include "platform/linux/IniFileStore.h"
#endif

namespace quarvel::platform {

#if defined(Q_OS_WIN)
using UserSettingsStore = RegistryStore;
using UserInstanceGuard = ExclusiveFileInstanceGuard;
#else
using UserSettingsStore = IniFileStore;
using UserInstanceGuard = FileLockInstanceGuard;
#endif

} // namespace quarvel::platform
