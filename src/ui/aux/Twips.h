#pragma once

#include <QRect>

namespace quarvel::ui {

// Window layouts drawn in twips (1/1440 inch), at 96 dots per inch: 15 twips a pixel.
constexpr int fromTwips(int twips) {
    return (twips + 7) / 15;
}
constexpr QSize fromTwips(QSize twips) {
    return {fromTwips(twips.width()), fromTwips(twips.height())};
}
constexpr QRect fromTwips(QRect twips) {
    return {fromTwips(twips.x()), fromTwips(twips.y()), fromTwips(twips.width()),
            fromTwips(twips.height())};
}

} // namespace quarvel::ui
