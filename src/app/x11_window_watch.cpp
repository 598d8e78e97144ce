// The X11 events of the window that Qt's platform does not act on: a close
// request behind a box, the window destroyed.
#include "app/x11_window_watch.h"

#include <cstdlib>
#include <string_view>

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include "window/program_end.h"

namespace app {
namespace {

xcb_connection_t* x11Connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

unsigned atomNamed(xcb_connection_t* connection, std::string_view name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 1, uint16_t(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const unsigned atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

}  // namespace

X11WindowWatch::X11WindowWatch(const QWidget& window, window::ProgramEnd& end) : window_(window), end_(end) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11Connection() == nullptr) return;
    qApp->installNativeEventFilter(this);
    installed_ = true;
}

X11WindowWatch::~X11WindowWatch() {
    if (installed_) qApp->removeNativeEventFilter(this);
}

bool X11WindowWatch::isCloseRequest(const void* clientMessage) {
    const auto* message = static_cast<const xcb_client_message_event_t*>(clientMessage);
    if (message->format != 32) return false;
    if (protocolsAtom_ == 0) {
        // Looked up at the first client message rather than at the start,
        // which would wait for the server; the names exist, as Qt has set them.
        xcb_connection_t* connection = x11Connection();
        if (connection == nullptr) return false;
        protocolsAtom_ = atomNamed(connection, "WM_PROTOCOLS");
        deleteWindowAtom_ = atomNamed(connection, "WM_DELETE_WINDOW");
    }
    return protocolsAtom_ != 0 && message->type == protocolsAtom_ && message->data.data32[0] == deleteWindowAtom_;
}

bool X11WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !window_.testAttribute(Qt::WA_WState_Created)) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const xcb_window_t window = xcb_window_t(window_.winId());
    switch (event->response_type & 0x7F) {
        case XCB_CLIENT_MESSAGE:
            // Taken here, before Qt queues it behind the events read with it:
            // Qt drops a close request for a window that a box blocks, and
            // the user asked for the end all the same.
            if (reinterpret_cast<const xcb_client_message_event_t*>(event)->window == window && isCloseRequest(event))
                end_.windowClosed();
            break;
        case XCB_DESTROY_NOTIFY:
            // Another program destroyed the window (XDestroyWindow); Qt's
            // platform does not notice, and the process would live on unseen.
            if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window) end_.windowDestroyed();
            break;
        default: break;
    }
    return false;
}

}  // namespace app
