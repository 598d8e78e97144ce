// Image1: the window's picture, a vector drawing stretched onto the control's
// rectangle with a scale of its own for each axis.
#pragma once

#include <memory>

#include <QImage>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace window {

struct EmbeddedImage;

class PictureBox final : public QWidget {
public:
    // drawnAhead: the drawing as renderPicture() draws it at one size and a
    // device pixel ratio of 1, made at build time (or none); at that size it
    // is shown as it is, at any other the drawing is rendered when painted.
    PictureBox(const QString& resource, const EmbeddedImage* drawnAhead, QWidget* parent);
    ~PictureBox() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& imageForCurrentSize();

    QString resource_;
    const EmbeddedImage* drawnAhead_;
    std::unique_ptr<QSvgRenderer> renderer_;  // loaded at the first paint that needs it
    QImage cache_;                            // the drawing at the last painted size
};

}  // namespace window
