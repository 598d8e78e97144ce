// Text boxes follow the desktop's theme, as long as their text reads there.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPalette>

namespace window {

// Contrast as the Web Content Accessibility Guidelines define it: from 1 (the
// same colour) to 21 (black on white); text reads from 4.5 on.
double contrastRatio(const QColor& a, const QColor& b);

// A theme may give edit fields a text colour that does not read on their
// background (a light text on a light field, where a dark theme is half
// applied): the box then takes black or white, whichever reads better, on the
// theme's field; where the theme's own text reads, the box follows the theme.
void keepTextReadable(QLineEdit* edit, const QPalette& inherited);

}  // namespace window
