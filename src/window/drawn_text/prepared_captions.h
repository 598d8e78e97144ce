// Captions and texts worked out before their controls exist: a button's
// caption fitted to its room, shifted, outlined and drawn into an image, and a
// text box's text fitted. From values alone, with no widget, so that the window
// can have them done on a thread of its own while it is made and shown
// (form1.cpp); the button's and the text box's first paint take them.
#pragma once

#include <cstddef>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include "window/background_work.h"
#include "window/drawn_text/stroked_bold.h"

namespace window {

// What a caption's first paint needs of its font: the size at which it fits,
// its shift into the room, its line and its image.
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

}  // namespace window
