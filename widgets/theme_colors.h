// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// Colours designed for a light desktop, carried onto whatever theme the desktop has.

// The contrast ratio of two colours as the rules for readable text on screen define it (1 to 21).
double ContrastRatio(const QColor& first, const QColor& second);

// A field colour designed as a light tint on white (a band, a marked row), on a list whose own field is
// `base`: the designed colour itself on a light theme; on a dark one the same hue, as far above `base` in
// lightness as the design sits below white.
QColor FieldOn(const QColor& designed, const QColor& base);

// A text colour designed for a light field, on `field`: the designed colour on a light field; on a dark one
// its hue made light enough to read as body text.
QColor TextOn(const QColor& designed, const QColor& field);

// The desktop's text colour where it reads well on the field, else black or white, whichever reads better.
QColor ReadableOn(const QColor& field, const QColor& desktopText);
