// The picture control: its drawing rendered for its size and pixel ratio, on a
// thread of its own as the window is made, or at the first paint, and kept.
#include "window/picture/picture_box.h"

#include <QPainter>
#include <QSvgRenderer>

#include "window/picture/picture_render.h"

namespace window {

PictureBox::PictureBox(const QString& resource, QWidget* parent)
    : QWidget(parent), AccessibleRole(QAccessible::Graphic), resource_(resource) {
    // The picture is decoration: clicks go to the window beneath, which does nothing with them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

PictureBox::~PictureBox() = default;

void PictureBox::renderInBackground() {
    rendering_ = std::async(std::launch::async, [resource = resource_, size = size(), ratio = devicePixelRatioF()] {
        QSvgRenderer renderer(resource);
        return renderPicture(renderer, size, ratio);
    });
}

const QImage& PictureBox::imageForCurrentSize() {
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (rendering_.valid()) cache_ = rendering_.get();
    if (cache_.size() == device && cache_.devicePixelRatio() == ratio) return cache_;
    if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(resource_);
    cache_ = renderPicture(*renderer_, size(), ratio);
    return cache_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, imageForCurrentSize());
}

}  // namespace window
