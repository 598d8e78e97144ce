// A button's raised look and its caption, painted; Enter pressing it.
#include "window/button/graphical_button.h"

#include <initializer_list>

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygonF>

#include "window/control_table.h"
#include "window/drawn_text/text_fitting.h"

namespace window {
namespace {

QColor mixed(const QColor& from, const QColor& to, double share) {
    auto channel = [share](int a, int b) { return int(a + (b - a) * share + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

}  // namespace

GraphicalButton::GraphicalButton(const QString& caption, const QColor& face, QWidget* parent)
    : QPushButton(parent), face_(face), light_(mixed(face, Qt::white, 0.6)), dark_(mixed(face, Qt::black, 0.5)),
      caption_(caption), captionColour_(toQColor(kCaptionColor)) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted here
}

void GraphicalButton::takeCaption(const PreparedCaption& caption) {
    setFittedSize(*this, caption.points);
    shift_ = caption.shift;
    line_ = caption.line;
    captionImage_ = caption.image;
    captionTopLeft_ = caption.imageTopLeft;
    captionReady_ = true;
}

void GraphicalButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) click();
}

void GraphicalButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        captionReady_ = false;
        update();
    }
    QPushButton::changeEvent(event);
}

void GraphicalButton::paintEvent(QPaintEvent*) {
    // Made here, in the font as it is (a paint sets no font), where none was
    // taken, the font has changed since, or the pixel ratio is not the one
    // the caption was drawn at: the window went to a screen of another
    // scale, or was shown on another screen than the one it was made for,
    // of which no event tells the button.
    if (!captionReady_ || captionImage_.devicePixelRatio() != devicePixelRatioF())
        takeCaption(prepareCaption(font(), false, caption_, textRoom(), devicePixelRatioF()));
    QPainter painter(this);
    const bool pressed = isDown();
    const qreal w = width(), h = height(), b = kBorder;
    painter.fillRect(rect(), face_);

    // Each side a trapezoid, the lower and right ones first, so that the
    // upper and left ones lie on top where they meet.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor& topLeft = pressed ? dark_ : light_;
    const QColor& bottomRight = pressed ? light_ : dark_;
    auto side = [&painter](const QColor& colour, std::initializer_list<QPointF> corners) {
        painter.setBrush(colour);
        painter.drawConvexPolygon(QPolygonF(corners));
    };
    side(bottomRight, {{b, h - b}, {0, h}, {w, h}, {w, h - b}});
    side(bottomRight, {{w - b, b}, {w - b, h}, {w, h}, {w, 0}});
    side(topLeft, {{0, 0}, {0, h}, {b, h - b}, {b, 0}});
    side(topLeft, {{0, 0}, {0, b}, {w - b, b}, {w, 0}});
    painter.setRenderHint(QPainter::Antialiasing, false);

    QRect caption = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder).translated(shift_);
    if (pressed) caption.adjust(kBorder, kBorder, 0, 0);
    // In the fixed caption colour, not the theme's, which a dark theme makes
    // light; drawn once into an image that later paints put down, as the
    // outlines of a bold caption take two fills.
    painter.drawImage(centredOrigin(line_, caption).toPoint() + captionTopLeft_, captionImage_);

    if (!hasFocus()) return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(captionColour_, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

}  // namespace window
