// How the program ends, decided in one place: by the exit command, by the
// window closed through its frame or hidden by a program, or by the window
// destroyed by another program. Form1 and the X11 watch tell it what
// happened; it chooses the status and when the event loop ends.
#pragma once

#include <optional>

class QWidget;

namespace window {

class ProgramEnd {
public:
    // Ends the event loop of the program that shows window, and nothing else
    // does: it turns off Qt's own quit as the last window closes, which counts
    // no box that has a parent. Qt would quit as the window closes behind an
    // open box, and close that box unanswered (QApplication closes every
    // window for its Quit event).
    explicit ProgramEnd(QWidget& window);
    ProgramEnd(const ProgramEnd&) = delete;
    ProgramEnd& operator=(const ProgramEnd&) = delete;

    // A click is about to run its command: false when it is to run nothing,
    // because the program is ending or the window no longer shows (the close
    // and the click came in one batch from the window system; the user saw no
    // window to click on, and a box it opened would keep the program alive
    // with nothing behind it). Each true is followed by commandFinished().
    bool commandStarts();
    void commandFinished();

    // What happened. The first of them sets the status; the program ends at
    // once when no command is running, otherwise as soon as the command has
    // finished (a box that is up is answered first).
    // The exit command asked for the end: status 0.
    void exitCommandAsked() { endWith(0); }
    // The window was closed through its frame or hidden by a program, or the
    // window system asked for its close while a box is open: status 0.
    void windowClosed() { endWith(0); }
    // Another program destroyed the window: status 1, and a line on standard
    // error, as no window is left to show why the program is gone. Ignored
    // once the program is ending, when the window may be Qt's own to destroy.
    void windowDestroyed();

private:
    void endWith(int status);
    void endIfIdle();

    QWidget& window_;
    int commandsRunning_ = 0;    // more than one while a box's own event loop runs a click
    std::optional<int> status_;  // set once the program is to end
    bool loopEnded_ = false;     // the event loop was told to end
};

}  // namespace window
