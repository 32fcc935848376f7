// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <algorithm>
#include <initializer_list>

// A window laid out by hand in design pixels, drawn for the usual desktop font: a larger font, or a text
// wider than the place it was drawn for, grows every coordinate alike, so no caption is cut.
class CDesignScale {
public:
    struct Fit {
        QString text;
        int designedWidth;  // the width its control was drawn with
    };

    CDesignScale(const QFontMetrics& metrics, int designedLineHeight, std::initializer_list<Fit> fits)
        : m_dScale(std::max(1.0, static_cast<double>(metrics.height()) / designedLineHeight))
    {
        // A few pixels to spare, as a label's text never fills it to the last pixel.
        for (const Fit& fit : fits)
            m_dScale = std::max(m_dScale, (metrics.horizontalAdvance(fit.text) + 3.0) / fit.designedWidth);
    }

    int operator()(int designed) const { return static_cast<int>(designed * m_dScale + 0.5); }
    QRect operator()(int x, int y, int width, int height) const
    {
        return {(*this)(x), (*this)(y), (*this)(width), (*this)(height)};
    }

private:
    double m_dScale;
};
