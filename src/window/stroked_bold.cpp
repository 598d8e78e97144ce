#include "window/stroked_bold.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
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

}  // namespace

void turnOffQtBoldSynthesis() {
    // Read by Qt's FreeType font engine as it makes each face at a size.
    qputenv("QT_NO_SYNTHESIZED_BOLD", "1");
}

DrawnFont drawnFont(const QFont& font) {
    if (font.weight() < QFont::DemiBold || hasBoldFace(font)) return {font, 0};
    QFont regular = font;
    regular.setWeight(QFont::Normal);
    return {regular, QFontInfo(regular).pixelSize() * kStrokePerEm};
}

QRectF drawnInk(const DrawnFont& font, const QString& text) {
    QPainterPath outlines;
    outlines.addText(QPointF(), font.face, text);
    // The stroke as the painter makes it, which at the sharp turns of a
    // handwriting face reaches a little past half the pen; and the pixels that
    // the antialiasing touches, up to an eighth of a pixel past the shape.
    constexpr qreal kAntialiasReach = 0.125;
    QRectF ink = outlines.boundingRect();
    if (font.stroke > 0) ink = ink.united(QPainterPathStroker(strokePen(Qt::black, font.stroke)).createStroke(outlines).boundingRect());
    return ink.adjusted(-kAntialiasReach, -kAntialiasReach, kAntialiasReach, kAntialiasReach);
}

void drawText(QPainter& painter, const QPointF& origin, const DrawnFont& font, const QString& text,
              const QColor& colour) {
    // As outlines, bold or not, so that every caption is drawn the same way.
    QPainterPath outlines;
    outlines.addText(origin, font.face, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(font.stroke > 0 ? strokePen(colour, font.stroke) : QPen(Qt::NoPen));
    painter.setBrush(colour);
    painter.drawPath(outlines);
    painter.restore();
}

void strokeBoldText(QLineEdit& edit) {
    const DrawnFont drawn = drawnFont(edit.font());
    if (drawn.stroke <= 0) return;
    // A line edit draws its text with the formats of an input method's
    // attributes, counted from the cursor: one over the whole text, outlined.
    QTextCharFormat outlined;
    outlined.setTextOutline(strokePen(edit.palette().color(QPalette::Text), drawn.stroke));
    QInputMethodEvent format(QString(), {QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, -edit.cursorPosition(),
                                                                      int(edit.text().size()), QVariant(outlined))});
    QCoreApplication::sendEvent(&edit, &format);
    static const char* const kFollowed = "zorvandikStrokedBoldFollowsText";
    if (!edit.property(kFollowed).toBool()) {
        edit.setProperty(kFollowed, true);
        QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit] { strokeBoldText(edit); });
    }
}

}  // namespace window
