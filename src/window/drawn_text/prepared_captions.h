// The window's captions worked out before their first paint: each button's
// caption fitted to its room, shifted, outlined and drawn into an image, and
// each heading's size fitted; for a whole window at once on a thread of their
// own. What it knows of a control is the font, text and room it is given.
#pragma once

#include <future>
#include <optional>
#include <variant>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include "window/drawn_text/stroked_bold.h"

namespace window {

// What a button takes of its caption before its first paint: the size at
// which its font fits, the caption's shift into the room, its line and its
// image.
struct PreparedCaption {
    qreal points = 0;  // the font's size, fitted where the font is the button's own
    QPoint shift;
    TextLine line;
    QImage image;
    QPoint imageTopLeft;
};

// A button's caption. font: the button's (its own when ownFont), and for this
// call alone: a font is for one thread at a time. room: the button's room for
// its caption.
PreparedCaption prepareCaption(const QFont& font, bool ownFont, const QString& caption, const QSize& room,
                               qreal pixelRatio);

// A heading's size: its font's, stepped down where its text does not fit the
// room as a text box lays it out. listedAdvance: text_fitting.h's.
qreal fittedHeadingPoints(const QFont& font, const QString& text, const QSize& room,
                          std::optional<qreal> listedAdvance = std::nullopt);

// A button's caption to prepare, with the font the button will have.
struct CaptionRequest {
    QFont font;
    bool ownFont = false;
    QString caption;
    QSize room;
};

// A heading to fit, with the font the text box will have and its text's
// advance in that font as the box lays it out.
struct HeadingRequest {
    QFont font;
    QString text;
    QSize room;
    qreal laidOutAdvance = 0;
};

using TextRequest = std::variant<CaptionRequest, HeadingRequest>;
// What each request gives: a button's caption, a heading's size in points.
using PreparedText = std::variant<PreparedCaption, qreal>;

// Prepares them all, in the order given, on a thread of its own
// (std::async): the captions' fonts, their fitting, outlines and images are
// most of what the first frame costs. The requests' fonts become the
// thread's: the caller keeps none of them.
std::future<std::vector<PreparedText>> prepareOnAThread(std::vector<TextRequest> requests, qreal pixelRatio);

}  // namespace window
