// A text box's text colour checked for contrast against the theme's field.
#include "window/text_box/readable_text.h"

#include <algorithm>
#include <cmath>

#include <QColor>

namespace window {
namespace {

double luminance(const QColor& colour) {
    // Undoes sRGB's transfer curve, as the weights apply to linear light: 0.5 becomes about 0.21.
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter goes on top, so the order of the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void keepTextReadable(QLineEdit* edit, const QPalette& inherited) {
    constexpr double kReadable = 4.5;
    const QColor base = inherited.color(QPalette::Base);
    if (contrastRatio(inherited.color(QPalette::Text), base) >= kReadable) {
        // An empty palette drops the colour set by an earlier call, so the box inherits again.
        if (edit->testAttribute(Qt::WA_SetPalette)) edit->setPalette(QPalette());
        return;
    }
    // Only Text is set in it, so the other roles still follow the theme.
    QPalette palette;
    // The two ratios multiply to 21, so the larger is at least 4.58, above kReadable.
    const QColor text = contrastRatio(Qt::black, base) >= contrastRatio(Qt::white, base) ? QColor(Qt::black) : QColor(Qt::white);
    palette.setColor(QPalette::Text, text);
    edit->setPalette(palette);
}

}  // namespace window
