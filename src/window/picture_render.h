// How the window's picture is drawn at a size, shared by the window and by the
// build tool that draws it ahead of time at its usual size.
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
