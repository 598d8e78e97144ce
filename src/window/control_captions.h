// The captions of the window's controls, begun before the controls exist and
// given to them as the window is shown.
#pragma once

#include <cstddef>
#include <future>
#include <vector>

#include <QFont>
#include <QSize>
#include <QString>

#include "window/drawn_text/prepared_captions.h"

class QWidget;

namespace window {

// Every button's caption and every heading's size, prepared on a thread of
// their own (drawn_text/prepared_captions.h) from the control rows, for the
// fonts and rooms that the window's controls will have, while the window
// makes them: rather than on the window's thread, or on a thread begun once
// the controls exist (bench/README.md's table of start-up mechanisms: both
// measured).
class ControlCaptions {
public:
    // Begins preparing them in the window's font, style and pixel ratio.
    // First loads, on this thread, the faces that the text boxes are laid out
    // in: a thread holds Qt's font database while it loads a face, and the
    // text boxes are made while the captions are prepared.
    explicit ControlCaptions(const QWidget& window);

    // Gives each control of the window its caption, waiting for the thread
    // if need be: a button takes it whole, a heading its size. A control
    // whose font or room is not the one its row gave (a theme's font) has its
    // own worked out here. Once, from the thread that made this, before the
    // controls are first painted: the window calls it once its map is asked
    // for, so that the window system maps the window while this waits.
    void giveTo(QWidget& window);

private:
    // A control as its row gives it: the font it will have (this thread's), its text and room.
    struct Expected {
        std::size_t row;  // in kControls
        QFont font;
        QString text;
        QSize room;
    };
    std::vector<Expected> expected_;  // the buttons and headings, in the rows' order
    std::future<std::vector<PreparedText>> prepared_;
};

}  // namespace window
