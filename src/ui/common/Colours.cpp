/*
 * Measures contrast and repairs colours that fail it. readableOn checks a colour with
 * contrastRatio, which uses luminance for each colour, and lightens the colour in steps only on a
 * dark background.
 */
#include "ui/common/Colours.h"

#include <algorithm>
#include <cmath>

namespace quarvel::ui {

namespace {

// Each channel is linearised from its 0 to 1 value before weighting, so black gives 0 and white
// gives 1.
double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background) {
    constexpr double enough = 4.5;
    // A background with luminance above 0.4 keeps the colour even when contrast falls short, so
    // only dark themes are corrected.
    if (contrastRatio(colour, background) >= enough || luminance(background) > 0.4)
        return colour;
    // Same hue, lighter, step by step until it stands out from the dark background.
    QColor lighter = colour.toHsl();
    for (int lightness = lighter.lightness(); lightness <= 255; lightness += 8) {
        lighter.setHsl(lighter.hslHue(), lighter.hslSaturation(), std::min(lightness, 255));
        if (contrastRatio(lighter, background) >= enough)
            return lighter.toRgb();
    }
    // Used when no lightness step up to 255 reaches the ratio of 4.5.
    return QColor(Qt::white);
}

} // namespace quarvel::ui
