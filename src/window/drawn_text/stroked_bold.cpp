// Drawing text as its face's outlines, and the self-drawn bold of a face
// without one.
#include "window/drawn_text/stroked_bold.h"

#include <cmath>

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

// Whether the family that the system draws the font in has a face of its own
// at least semi-bold.
bool hasBoldFace(const QFont& font) {
    const QString family = QFontInfo(font).family();
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::weight(family, style) >= QFont::DemiBold) return true;
    }
    return false;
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

DrawnFont drawnFont(const QFont& font) {
    // Hinted, Qt 6.4 gives the stand-in a descent of 5.70 pixels at 14.25
    // points and 6.8 one of 6: the captions stood a sixth of a pixel apart.
    QFont face = font;
    face.setHintingPreference(QFont::PreferNoHinting);
    if (font.weight() < QFont::DemiBold || hasBoldFace(font)) return {face, 0};
    face.setWeight(QFont::Normal);
    return {face, QFontInfo(face).pixelSize() * kStrokePerEm};
}

QPointF centredOrigin(const DrawnFont& font, const QString& text, const QRectF& room) {
    const QFontMetricsF metrics(font.face);
    return {std::round(room.left() + (room.width() - metrics.horizontalAdvance(text)) / 2),
            std::round(room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent())};
}

QRectF drawnInk(const DrawnFont& font, const QString& text) {
    QPainterPath outlines;
    outlines.addText(QPointF(), font.face, text);
    // And the pixels that the antialiasing touches, up to an eighth of a pixel past the shape.
    constexpr qreal kAntialiasReach = 0.125;
    const qreal across = font.stroke / 2 + kAntialiasReach;
    return outlines.boundingRect().adjusted(-across, -kAntialiasReach, across, kAntialiasReach);
}

void drawText(QPainter& painter, const QPointF& origin, const DrawnFont& font, const QString& text,
              const QColor& colour) {
    // As outlines, bold or not, so that every caption is drawn the same way.
    QPainterPath outlines;
    outlines.addText(origin, font.face, text);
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
