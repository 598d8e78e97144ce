// Fitting a control's text into its room: the font stepped down, the caption's
// strokes kept inside.
#include "window/drawn_text/text_fitting.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QRectF>

namespace window {

// Where the caption family and its stand-in are missing, the system's font
// may be wider: the size steps down, a pixel at a time, until the text (its
// advance and its strokes) fits the room. The listed size where it fits
// already, as in the stand-in.
QFont fittingFont(QFont font, const QString& text, const QSize& room, FittedFor control,
                  std::optional<qreal> listedAdvance) {
    constexpr double kStep = 0.75, kSmallest = 6;  // points: a pixel at 96 dots per inch
    const qreal listed = font.pointSizeF();
    const FaceAsked asked = control == FittedFor::Button || listedAdvance ? FaceAsked::RegularUnhinted : FaceAsked::AsGiven;
    for (;;) {
        // The advance laid out unhinted, as the text is drawn, and for a text
        // box hinted too, as it lays out its text. A button loads no hinted
        // face, nor a text box whose hinted advance is given: each face is a
        // match of fontconfig's over every face.
        const DrawnFont drawn = drawnFont(font, asked);
        qreal advance = QFontMetricsF(drawn.face).horizontalAdvance(text);
        if (control == FittedFor::TextBox) {
            const bool given = listedAdvance && font.pointSizeF() == listed;
            advance = std::max(advance, given ? *listedAdvance : QFontMetricsF(font).horizontalAdvance(text));
        }
        // The strokes of the text as drawn, from the origin on its baseline.
        const QRectF ink = drawnInk(drawn, text);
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

// A caption is centred by its advance and its line, which in a handwriting
// font can leave a long stroke (the tail of "g" or "q") outside the room: the
// shift, in whole pixels, that brings the strokes inside.
QPoint captionShift(const DrawnFont& font, const QString& caption, const QSize& room) {
    const QRectF ink = drawnInk(font, caption).translated(centredOrigin(font, caption, QRectF(QPointF(), room)));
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
