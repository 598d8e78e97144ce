// Image1: the window's picture, a vector drawing stretched onto the control's
// rectangle with a scale of its own for each axis.
#pragma once

#include <memory>

#include <QImage>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace window {

class PictureBox final : public QWidget {
public:
    // resource: the drawing, read at the first paint rather than at start,
    // so that the window is up before it is parsed.
    PictureBox(const QString& resource, QWidget* parent);
    ~PictureBox() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& imageForCurrentSize();

    QString resource_;
    std::unique_ptr<QSvgRenderer> renderer_;  // loaded at the first paint
    QImage cache_;                            // the drawing at the last painted size and pixel ratio
};

}  // namespace window
