/*
 * Builds the program's Verdana fonts. On the first call it registers similar sans faces that Qt
 * falls back to when Verdana is absent.
 */
#include "ui/common/Fonts.h"

#include <QStringList>

namespace quarvel::ui {

QFont verdana(qreal pointSize, bool bold) {
    // The static initialiser runs once, so later calls do not add the list again.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("Verdana"),
                                   {QStringLiteral("DejaVu Sans"),
                                    QStringLiteral("Bitstream Vera Sans"), QStringLiteral("Tahoma"),
                                    QStringLiteral("Liberation Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace quarvel::ui
