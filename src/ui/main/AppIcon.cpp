/*
 * Builds the program's icon once, on the first call, from embedded pictures in seven sizes from 16
 * to 256 pixels.
 */
#include "ui/main/AppIcon.h"

namespace quarvel::ui {

QIcon programIcon() {
    static const QIcon icon = [] {
        QIcon built;
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            built.addFile(QStringLiteral(":/icons/quarvel-%1.png").arg(size), QSize(size, size));
        return built;
    }();
    return icon;
}

} // namespace quarvel::ui
