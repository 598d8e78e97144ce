// Image1: the window's picture, a vector drawing stretched onto the control's
// rectangle with a scale of its own for each axis.
#pragma once

#include <memory>

#include <QPixmap>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace window {

class PictureBox final : public QWidget {
public:
    PictureBox(const QString& resource, QWidget* parent);
    ~PictureBox() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& pixmapForCurrentSize();

    QString resource_;
    std::unique_ptr<QSvgRenderer> renderer_;  // loaded at the first paint
    QPixmap cache_;                           // the drawing at the last painted size
};

}  // namespace window
