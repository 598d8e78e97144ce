// Sends requests to a window of another program through one X connection,
// back to back, as a window manager, a session tool or a user would, and
// flushes them together, so that the program reads them in one batch:
//   x_requests WINDOW REQUEST...
// WINDOW is a decimal or 0x window id; each REQUEST is one of
//   close        WM_DELETE_WINDOW, the request that a window's close box makes
//   click:X,Y    a left click at X,Y inside the window (XTest: a real pointer)
//   destroy      XDestroyWindow, as a crashed window manager or a session tool can do
// Status 0 once the server has taken every request, 2 on a bad argument,
// 1 when the server refused one.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

bool refused = false;

int noteRefusal(Display* display, XErrorEvent* error) {
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "x_requests: the server refused request %d: %s\n", error->request_code, text);
    refused = true;
    return 0;
}

void sendClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

void click(Display* display, Window window, int x, int y) {
    Window child = 0;
    int rootX = 0, rootY = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: x_requests WINDOW close|click:X,Y|destroy...\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("x_requests: cannot open the display\n", stderr);
        return 1;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fputs("x_requests: the server has no XTest\n", stderr);
        return 1;
    }
    XSetErrorHandler(noteRefusal);
    const Window window = std::strtoul(argv[1], nullptr, 0);
    // The pointer goes to the first click's place before the batch, so that
    // the batch itself holds only the press and release.
    for (int i = 2; i < argc; ++i) {
        int x = 0, y = 0;
        if (std::sscanf(argv[i], "click:%d,%d", &x, &y) == 2) {
            Window child = 0;
            int rootX = 0, rootY = 0;
            XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
            XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
            XSync(display, False);
            break;
        }
    }
    for (int i = 2; i < argc; ++i) {
        const std::string request = argv[i];
        int x = 0, y = 0;
        if (request == "close") sendClose(display, window);
        else if (request == "destroy") XDestroyWindow(display, window);
        else if (std::sscanf(argv[i], "click:%d,%d", &x, &y) == 2) click(display, window, x, y);
        else {
            std::fprintf(stderr, "x_requests: unknown request %s\n", argv[i]);
            return 2;
        }
    }
    XSync(display, False);
    XCloseDisplay(display);
    return refused ? 1 : 0;
}
