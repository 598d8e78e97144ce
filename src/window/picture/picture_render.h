// How the window draws its vector drawings (the picture and the icon) at a
// size: every image it shows is one of them, rendered when first needed.
#pragma once

#include <QImage>
#include <QSize>

class QSvgRenderer;

namespace window {

// The whole drawing stretched onto size (device-independent pixels) with a
// scale of its own for each axis, antialiased, on transparency where it leaves
// its frame uncovered: an ARGB32 premultiplied image of size × ratio pixels.
QImage renderPicture(QSvgRenderer& renderer, QSize size, qreal devicePixelRatio);

}  // namespace window
