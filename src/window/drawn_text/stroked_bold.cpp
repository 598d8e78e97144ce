// Drawing text as its face's outlines, and the self-drawn bold of a face
// without one.
#include "window/drawn_text/stroked_bold.h"

#include <cmath>
#include <vector>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QList>
#include <QPen>
#include <QTextCharFormat>

namespace window {
namespace {

constexpr qreal kStrokePerEm = 1.0 / 24;

// Whether the family has a face of its own at least semi-bold.
bool hasBoldFace(const QString& family) {
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::weight(family, style) >= QFont::DemiBold) return true;
    }
    return false;
}

// The face's outlines of the text from the origin on its baseline, made once
// for each face and text: loading every glyph's outline from the font file is
// the dear part of measuring and drawing a caption (bench/README.md's table
// of start-up mechanisms). Per thread, as Qt keeps its
// fonts: the window's captions may be prepared on another
// (prepared_captions.h).
const QPainterPath& outlinesAtOrigin(const QFont& face, const QString& text) {
    struct Made {
        QFont face;
        QString text;
        QPainterPath outlines;
    };
    thread_local std::vector<Made> made;
    for (const Made& m : made) {
        if (m.text == text && m.face == face) return m.outlines;
    }
    QPainterPath outlines;
    outlines.addText(QPointF(), face, text);
    made.push_back({face, text, outlines});
    return made.back().outlines;
}

QPen strokePen(const QColor& colour, qreal width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The places at which the outlines are filled to embolden them by the width:
// half of it to either side, as a double strike. Each fill is of the face's
// own contours, so its antialiasing is exact; a pen's outline would overlap
// itself along every curve, which the rasteriser counts twice at the edges
// (and Qt's raster engine draws a pen of a pixel or less as a line a pixel
// wide, whose antialiasing reaches a pixel further). Two fills rather than a
// ring of them: each costs as much as the plain caption.
QList<QPointF> strikes(qreal width) {
    if (width <= 0) return {QPointF()};
    return {QPointF(-width / 2, 0), QPointF(width / 2, 0)};
}

}  // namespace

DrawnFont drawnFont(const QFont& font, FaceAsked asked) {
    // Hinted, Qt 6.4 gives the stand-in a descent of 5.70 pixels at 14.25
    // points and 6.8 one of 6: the captions stood a sixth of a pixel apart.
    QFont face = font;
    face.setHintingPreference(QFont::PreferNoHinting);
    if (font.weight() < QFont::DemiBold) return {face, 0};
    QFont regular = face;
    regular.setWeight(QFont::Normal);
    // The family and the size in pixels, which the font's faces share: no
    // face is loaded for them alone.
    const QFontInfo drawn(asked == FaceAsked::AsGiven ? font : regular);
    if (hasBoldFace(drawn.family())) return {face, 0};
    return {regular, drawn.pixelSize() * kStrokePerEm};
}

TextLine textLine(const DrawnFont& font, const QString& text) {
    const QFontMetricsF metrics(font.face);
    return {metrics.horizontalAdvance(text), metrics.height(), metrics.ascent()};
}

QPointF centredOrigin(const TextLine& line, const QRectF& room) {
    return {std::round(room.left() + (room.width() - line.advance) / 2),
            std::round(room.top() + (room.height() - line.height) / 2 + line.ascent)};
}

QRectF drawnInk(const DrawnFont& font, const QString& text) {
    const QPainterPath& outlines = outlinesAtOrigin(font.face, text);
    // And the pixels that the antialiasing touches, up to an eighth of a pixel past the shape.
    constexpr qreal kAntialiasReach = 0.125;
    const qreal across = font.stroke / 2 + kAntialiasReach;
    return outlines.boundingRect().adjusted(-across, -kAntialiasReach, across, kAntialiasReach);
}

void drawText(QPainter& painter, const QPointF& origin, const DrawnFont& font, const QString& text,
              const QColor& colour) {
    // As outlines, bold or not, so that every caption is drawn the same way.
    // Moved by the origin: the same points as laid out there, since outlines
    // and whole-pixel origins add exactly (a sixty-fourth of a pixel is the
    // finest step of both).
    const QPainterPath outlines = outlinesAtOrigin(font.face, text).translated(origin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QPointF& at : strikes(font.stroke)) painter.fillPath(outlines.translated(at), colour);
    painter.restore();
}

QImage textImage(const DrawnFont& font, const QString& text, const QColor& colour, qreal pixelRatio, QPoint& topLeft) {
    const QRect box = drawnInk(font, text).toAlignedRect();
    QImage image(box.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawText(painter, -QPointF(box.topLeft()), font, text, colour);
    topLeft = box.topLeft();
    return image;
}

QTextCharFormat boldTextFormat(qreal stroke, const QColor& colour) {
    QTextCharFormat outlined;
    outlined.setTextOutline(strokePen(colour, stroke));
    return outlined;
}

}  // namespace window
