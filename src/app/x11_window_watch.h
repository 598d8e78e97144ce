// What Qt's X11 platform leaves unsaid about the window: a close request that
// comes while a box is open, and the window destroyed by another program. The
// watch tells the program's end (window/program_end.h), which decides.
//
// Work-around. Seen: Qt 6.4 (Debian 12): built without the watch, the
// program failed window_ends_with_its_window's "a click, then close" and
// both destroyed-window cases. Shown by window_ends_with_its_window
// (tests/desktop/window_end_test.sh). Goes when that test passes on every
// supported Qt with the program built without the watch (it is left out
// where the libxcb headers are missing).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>

class QWidget;

namespace window {
class ProgramEnd;
}

namespace app {

class X11WindowWatch final : public QAbstractNativeEventFilter {
public:
    // Watches the top-level window and tells end what it saw; installs itself
    // on the application when the platform is X11, and does nothing elsewhere.
    X11WindowWatch(const QWidget& window, window::ProgramEnd& end);
    ~X11WindowWatch() override;
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool isCloseRequest(const void* clientMessage);

    const QWidget& window_;
    window::ProgramEnd& end_;
    bool installed_ = false;
    unsigned protocolsAtom_ = 0, deleteWindowAtom_ = 0;  // none until the first client message
};

}  // namespace app
