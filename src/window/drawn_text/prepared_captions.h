// The window's captions worked out before its controls exist: each button's
// caption fitted to its room, shifted, outlined and drawn into an image, and
// each heading's text fitted. From the control table alone, with no widget, on
// a thread of their own while the window is made; the window gives each
// control its own once its map is asked for, before its first paint.
#pragma once

#include <cstddef>
#include <future>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include "window/drawn_text/stroked_bold.h"

class QWidget;

namespace window {

// What a control takes of its caption before its first paint: the size at
// which its font fits, and for a button the caption's shift into the room,
// its line and its image.
struct PreparedCaption {
    qreal points = 0;  // the font's size, fitted where the font is the control's own
    QPoint shift;
    TextLine line;
    QImage image;
    QPoint imageTopLeft;
};

// A button's caption. font: the button's (its own when ownFont), and for this
// call alone: a font is for one thread at a time. room: the button's textRoom.
PreparedCaption prepareCaption(const QFont& font, bool ownFont, const QString& caption, const QSize& room,
                               qreal pixelRatio);

// Every button's caption and every heading's size, prepared together on a
// thread of their own (std::async): the captions' fonts, their fitting,
// outlines and images are most of what the first frame costs.
class PreparedCaptions {
public:
    // Begins preparing them for the controls that the window's rows will
    // make, in the window's font, style and pixel ratio. First loads, on this
    // thread, the faces that the text boxes are laid out in: a thread holds
    // Qt's font database while it loads a face, and the text boxes are made
    // while the captions are prepared.
    explicit PreparedCaptions(const QWidget& window);

    // Gives each control of the window its caption by its takeCaption,
    // waiting for the thread if need be: a button takes it whole, a heading
    // its size. A control whose font or room is not the one its row gave (a
    // theme's font) has its own worked out here. Once, from the thread that
    // made this, before the controls are first painted: the window calls it
    // once its map is asked for, so that the window system maps the window
    // while this waits for the thread.
    void giveTo(QWidget& window);

private:
    struct Job {
        std::size_t row;  // in kControls
        QFont font;       // the one the control will have; each job's its own
        QString caption;
        QSize room;
    };
    std::vector<Job> jobs_;  // as the controls were expected, kept on this thread
    std::future<std::vector<PreparedCaption>> prepared_;
};

}  // namespace window
