// Image1: the window's picture, a vector drawing stretched onto the control's
// rectangle with a scale of its own for each axis.
#pragma once

#include <future>
#include <memory>

#include <QImage>
#include <QString>
#include <QWidget>

#include "window/accessibility/accessible_role.h"

class QSvgRenderer;

namespace window {

// Q_OBJECT gives the class a meta-object of its own, so that qobject_cast and
// findChild<PictureBox*> tell the picture from the window's other widgets.
// An image to assistive technology (accessibility/accessible_role.h).
class PictureBox final : public QWidget, public AccessibleRole {
    Q_OBJECT

public:
    // resource: the drawing, read at the first paint (or on another thread,
    // renderInBackground) rather than as the box is made, so that the window
    // is up before it is parsed.
    PictureBox(const QString& resource, QWidget* parent);
    ~PictureBox() override;  // once the rendering on another thread, if any, is done

    // Starts rendering the drawing at the box's size and pixel ratio on
    // another thread, for the first paint to take (waiting for it if need be)
    // rather than render: the window is made and shown meanwhile (its worth:
    // bench/README.md's table of start-up mechanisms).
    void renderInBackground();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& imageForCurrentSize();

    QString resource_;
    std::unique_ptr<QSvgRenderer> renderer_;  // loaded at the first paint
    QImage cache_;                            // the drawing at the last painted size and pixel ratio
    std::future<QImage> rendering_;           // for the first paint, into cache_
};

}  // namespace window
