// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/theme_colors.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

#include <algorithm>
#include <map>

// A dark desktop theme: light texts on dark fields.
inline QPalette DarkPalette()
{
    QPalette dark = QApplication::palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button})
        dark.setColor(role, QColor(30, 30, 30));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(235, 235, 235));
    return dark;
}

// The pixel counts of a drawn cell by colour.
inline std::map<QRgb, int> CellColours(const QImage& image, const QRect& cell)
{
    std::map<QRgb, int> counts;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    return counts;
}

// A drawn cell's field: its most common colour.
inline QColor FieldColour(const QImage& image, const QRect& cell)
{
    const std::map<QRgb, int> counts = CellColours(image, cell);
    return QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                  })->first);
}

// The strongest contrast between a text pixel of the drawn cell and its field.
inline double TextContrast(const QImage& image, const QRect& cell)
{
    const std::map<QRgb, int> counts = CellColours(image, cell);
    const QColor field = FieldColour(image, cell);
    double strongest = 1;
    for (const auto& [pixel, count] : counts)
        strongest = std::max(strongest, ContrastRatio(QColor(pixel), field));
    return strongest;
}
