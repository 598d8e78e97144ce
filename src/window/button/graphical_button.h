// The window's buttons: the raised graphical look in a fixed back colour,
// with a caption in a fixed colour that reads on it in any desktop theme.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPushButton>
#include <QSize>
#include <QString>

#include "window/background_work.h"
#include "window/drawn_text/stroked_bold.h"

class QKeyEvent;
class QPaintEvent;

namespace window {

// What a caption's first paint needs of its font: the size at which it fits,
// its shift into the room, its line and its image. Worked out from values
// alone, with no widget, so that the window can have it done on another
// thread while it is made and shown (form1.cpp).
struct PreparedCaption {
    qreal points = 0;  // the font's size, fitted where the font is the button's own
    QPoint shift;
    TextLine line;
    QImage image;
    QPoint imageTopLeft;
};

// font: the button's (its own when ownFont), and for this call alone: a font
// is for one thread at a time. room: the button's textRoom.
PreparedCaption prepareCaption(const QFont& font, bool ownFont, const QString& caption, const QSize& room,
                               qreal pixelRatio);

// Captions prepared together on a thread of their own, each for a button that
// is yet to be made; and texts of text boxes fitted (points alone).
class PreparedCaptions {
public:
    struct Job {
        QFont font;  // the job's own: made for it alone
        bool ownFont;
        QString caption;
        QSize room;
        bool drawn;  // a button's caption, or a text box's text fitted alone
    };
    PreparedCaptions(std::vector<Job> jobs, qreal pixelRatio);
    PreparedCaptions(const PreparedCaptions&) = delete;  // the thread works on this one
    PreparedCaptions& operator=(const PreparedCaptions&) = delete;

    // The job's caption; waits for the thread if it is not done. From the
    // thread that made this.
    const PreparedCaption& take(std::size_t job);

private:
    std::vector<Job> jobs_;
    std::vector<PreparedCaption> prepared_;
    BackgroundWork work_;
};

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

    // The caption prepared elsewhere for a font equal to forFont, which the
    // first paint takes (waiting for it if need be) rather than working it
    // out itself; unless the button's font is not that one by then.
    void takeCaptionFrom(const QFont& forFont, std::shared_ptr<PreparedCaptions> captions, std::size_t job);

protected:
    // Enter and keypad Enter press the focused button as Space does, since
    // keyboard users expect them to; no button is the window's default. Held
    // down, the key presses it once.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_, light_, dark_;
    QString caption_;  // as the user reads it, "&" once
    QColor captionColour_;  // fixed, not the theme's
    bool fitted_ = false;
    QFont preparedFor_;
    std::shared_ptr<PreparedCaptions> prepared_;
    std::size_t preparedJob_ = 0;
    TextLine line_;  // the caption's line in the fitted font as drawn
    QPoint shift_;
    QImage captionImage_;  // the caption drawn at the first paint (again when the pixel ratio changes)
    QPoint captionTopLeft_;  // where the image goes from the caption's origin
};

}  // namespace window
