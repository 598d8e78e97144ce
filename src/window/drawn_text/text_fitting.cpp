// Fitting a control's text into its room: the font stepped down, the caption's
// strokes kept inside.
#include "window/drawn_text/text_fitting.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QRectF>

#include "window/drawn_text/stroked_bold.h"

namespace window {
namespace {

// The strokes of the text as drawn, from the origin on its baseline.
QRectF strokes(const QFont& font, const QString& text) { return drawnInk(drawnFont(font), text); }

}  // namespace

// Where the caption family and its stand-in are missing, the system's font
// may be wider: the size steps down, a pixel at a time, until the text (its
// advance and its strokes) fits the room. The listed size where it fits
// already, as in the stand-in.
QFont fittingFont(QFont font, const QString& text, const QSize& room) {
    constexpr double kStep = 0.75, kSmallest = 6;  // points: a pixel at 96 dots per inch
    for (;;) {
        // The advance laid out unhinted, as a button draws its caption, and
        // hinted, as a text box lays out its text.
        const qreal advance = std::max(QFontMetricsF(drawnFont(font).face).horizontalAdvance(text),
                                       QFontMetricsF(font).horizontalAdvance(text));
        const QRectF ink = strokes(font, text);
        const bool fits = std::max(advance, ink.width()) <= room.width() && ink.height() <= room.height();
        if (fits || font.pointSizeF() - kStep < kSmallest) return font;
        font.setPointSizeF(font.pointSizeF() - kStep);
    }
}

void setFittedSize(QWidget& widget, qreal points) {
    if (points == widget.font().pointSizeF()) return;
    QFont fitting = widget.font();
    fitting.setPointSizeF(points);
    widget.setFont(fitting);
}

void fitText(QWidget* widget, const QString& text, const QSize& room) {
    if (!widget->testAttribute(Qt::WA_SetFont) || text.isEmpty()) return;
    setFittedSize(*widget, fittingFont(widget->font(), text, room).pointSizeF());
}

// A caption is centred by its advance and its line, which in a handwriting
// font can leave a long stroke (the tail of "g" or "q") outside the room: the
// shift, in whole pixels, that brings the strokes inside.
QPoint captionShift(const QFont& font, const QString& caption, const QSize& room) {
    const DrawnFont drawn = drawnFont(font);
    const QRectF ink = drawnInk(drawn, caption).translated(centredOrigin(drawn, caption, QRectF(QPointF(), room)));
    // The whole shift nearest to none that keeps low..high in 0..size; where
    // no whole one does, the nearest to the middle of those that would.
    auto into = [](double low, double high, int size) {
        const double least = -low, most = size - high;
        if (least <= 0 && 0 <= most) return 0;
        const double nearest = least > 0 ? std::ceil(least) : std::floor(most);
        return int(nearest >= least && nearest <= most ? nearest : std::lround((least + most) / 2));
    };
    return {into(ink.left(), ink.right(), room.width()), into(ink.top(), ink.bottom(), room.height())};
}

}  // namespace window
