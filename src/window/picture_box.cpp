#include "window/picture_box.h"

#include <QPainter>
#include <QSvgRenderer>

namespace window {

PictureBox::PictureBox(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {
    // The picture is decoration: clicks go to the window beneath, which does nothing with them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

PictureBox::~PictureBox() = default;

const QPixmap& PictureBox::pixmapForCurrentSize() {
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (cache_.size() == device && cache_.devicePixelRatio() == ratio) return cache_;

    if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(resource_);
    cache_ = QPixmap(device);
    cache_.setDevicePixelRatio(ratio);
    cache_.fill(Qt::transparent);  // where the drawing leaves its frame uncovered, the window shows through
    QPainter painter(&cache_);
    painter.setRenderHint(QPainter::Antialiasing);
    // render() maps the whole view box onto the rectangle, each axis by its own scale.
    renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(size())));
    return cache_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmapForCurrentSize());
}

}  // namespace window
