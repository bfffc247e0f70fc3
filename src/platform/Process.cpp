#include "platform/Process.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace quarvel::platform {

QString RealProcess::executableBaseName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void RealProcess::exitNow(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace quarvel::platform
