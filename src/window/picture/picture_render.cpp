// Rendering a vector drawing into an image of a size and pixel ratio.
#include "window/picture/picture_render.h"

#include <QPainter>
#include <QSvgRenderer>

namespace window {

QImage renderPicture(QSvgRenderer& renderer, QSize size, qreal devicePixelRatio) {
    QImage image((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);  // where the drawing leaves its frame uncovered, the window shows through
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // render() maps the whole view box onto the rectangle, each axis by its own scale.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

}  // namespace window
