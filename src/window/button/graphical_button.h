// The window's buttons: the raised graphical look in a fixed back colour,
// with a caption in a fixed colour that reads on it in any desktop theme.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPushButton>
#include <QSize>
#include <QString>

#include "window/drawn_text/prepared_captions.h"
#include "window/drawn_text/stroked_bold.h"

class QEvent;
class QKeyEvent;
class QPaintEvent;

namespace window {

// The graphical look, painted here rather than by a style sheet, which costs
// each button a parse and a style of its own at start: a flat face in the back
// colour with a two-pixel border, lighter at the top and left and darker at the
// bottom and right, the two colours meeting on the diagonal at the other two
// corners; inset while pressed, the caption then one pixel lower and further
// right. The caption in the button's font, centred; with the focus, the dotted
// rectangle around it that keyboard users look for.
class GraphicalButton final : public QPushButton {
public:
    GraphicalButton(const QString& caption, const QColor& face, QWidget* parent);

    static constexpr int kBorder = 2;  // the raised look's border, inside which the caption is drawn

    // The room for the caption: inside the border and a pixel more.
    QSize textRoom() const { return textRoom(size()); }
    static QSize textRoom(const QSize& buttonSize) { return buttonSize - 2 * QSize(kBorder + 1, kBorder + 1); }

    // The caption prepared for the button's font and room (prepared_captions.h),
    // before the first paint: the font at its fitted size, and what the
    // paints draw. A button that takes none draws its caption in its font
    // as it is.
    void takeCaption(const PreparedCaption& caption);

protected:
    // Enter and keypad Enter press the focused button as Space does, since
    // keyboard users expect them to; no button is the window's default. Held
    // down, the key presses it once.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A new font: the caption is made again at the next paint, in that font.
    void changeEvent(QEvent* event) override;

private:
    QColor face_, light_, dark_;
    QString caption_;  // as the user reads it, "&" once
    QColor captionColour_;  // fixed, not the theme's
    bool captionReady_ = false;  // taken, or made in the font as it is at the next paint
    TextLine line_;  // the caption's line in the fitted font as drawn
    QPoint shift_;
    QImage captionImage_;  // the caption drawn once, at the pixel ratio it was made for
    QPoint captionTopLeft_;  // where the image goes from the caption's origin
};

}  // namespace window
