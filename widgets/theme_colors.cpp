// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/theme_colors.h"

#include <algorithm>
#include <cmath>

namespace {

// The contrast body text needs.
constexpr double kReadableContrast = 4.5;

bool IsDark(const QColor& colour)
{
    // HSL lightness runs from 0 to 255; anything below the midpoint counts as a dark theme.
    return colour.lightness() < 128;
}

// Relative luminance as the contrast rules define it: 0 for black, 1 for white.
double Luminance(const QColor& colour)
{
    // Undoes the sRGB gamma on a channel given in 0..1, giving linear light.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double one = Luminance(first);
    const double other = Luminance(second);
    // The 0.05 offset keeps the ratio finite for black: white on black gives 1.05 / 0.05 = 21, and
    // two equal colours give 1.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor FieldOn(const QColor& designed, const QColor& base)
{
    if (!IsDark(base))
        return designed;
    // How far the design sits below white: a lightness of 235 gives 20, so on a base of lightness
    // 30 the field gets 50; the cap of 127 keeps the result dark.
    const int depth = 255 - designed.lightness();
    // A pure-white design stands for the list's own field, so the base itself is returned.
    if (depth == 0)
        return base;
    return QColor::fromHsl(designed.hslHue(), designed.hslSaturation(), std::min(base.lightness() + depth, 127));
}

QColor TextOn(const QColor& designed, const QColor& field)
{
    if (!IsDark(field))
        return designed;
    QColor text = designed;
    // Raises the lightness in steps of 8 while keeping hue and saturation, until the contrast
    // reaches 4.5 or the lightness reaches 255; a design that already reads well comes back
    // unchanged.
    for (int lightness = designed.lightness(); ContrastRatio(text, field) < kReadableContrast && lightness < 255;) {
        lightness = std::min(lightness + 8, 255);
        text = QColor::fromHsl(designed.hslHue(), designed.hslSaturation(), lightness);
    }
    return text;
}

QColor ReadableOn(const QColor& field, const QColor& desktopText)
{
    if (ContrastRatio(desktopText, field) >= kReadableContrast)
        return desktopText;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie, black wins.
    return ContrastRatio(black, field) >= ContrastRatio(white, field) ? black : white;
}
