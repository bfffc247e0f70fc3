#include "ui/common/AppIcon.h"

namespace quarvel::ui {

QIcon programIcon() {
    static const QIcon icon = [] {
        QIcon built;
        // Window icons go up to 64 px (32 px at 200 %); Qt decodes every size it is given when
        // it hands the icon to the window system, and the larger ones are the desktop's business.
        for (const int size : {16, 24, 32, 48, 64})
            built.addFile(QStringLiteral(":/icons/quarvel-%1.png").arg(size), QSize(size, size));
        return built;
    }();
    return icon;
}

} // namespace quarvel::ui
