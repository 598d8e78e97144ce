// Starting Qt's window system: every way it can fail is one line and status 1,
// never an abort.
//
// Work-around. Seen: Qt 6.4 (Debian 12) aborts with a page of plug-in details
// when no platform plug-in starts; eglfs stops the program without a DRM
// device; linuxfb starts without a screen. Shown by app.commandLine (every
// start failure). Goes when Qt reports a failed start by a return rather
// than an abort, which app.commandLine without the guard would show.
#pragma once

namespace app {

// While it lives, Qt's messages are held back. Should Qt give up (no platform
// plug-in that starts: no display, one that does not answer, an unknown or
// missing plug-in; or a plug-in that stops the program, as eglfs does without
// a DRM device), the program says so in one line on standard error, with
// Qt's own reason, and ends with status 1 where Qt would abort with a page of
// plug-in details. Qt gives no return for a failed start, only its fatal
// message, so that message is where the program ends; which failure it was
// is told by asking Qt what started and which plug-ins it has, not by the
// words of its messages, which a release may change. When it goes, the messages held back are passed on, and
// so is every later one, each made safe for a terminal first where Qt
// repeats an argument with control characters in it.
class PlatformStartGuard {
public:
    // The command line before Qt has seen it, for the display it names.
    PlatformStartGuard(int argc, const char* const* argv);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    // Once the QApplication is made: a platform that started without a screen
    // (linuxfb without a frame buffer) has nowhere to show the window, and
    // the program ends as above.
    void requireScreen() const;
};

}  // namespace app
