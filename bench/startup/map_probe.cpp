// Starts a program on an X display and reports, on one line,
//   map_ms=…   from the start until its first top-level window is mapped;
//   paint_ms=… until the first drawing into that window arrives (DAMAGE);
//   rss_kb=… pss_kb=…  its memory (/proc/PID/smaps_rollup) once the window
//                      is up and drawn, and a settling pause has passed;
// then ends it. The times come from X events, not from polling: the probe
// listens for the windows created and mapped as children of the root window
// (there is no window manager, so a top-level window is one) and tracks each
// one's damage from its creation on. Qt creates its windows without a
// background, so the server itself draws nothing into them: the first damage
// is the program's first frame.
//
//   startup_probe [--] program [arguments…]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr long kSettleMs = 300;     // after the first frame, before the memory is read
constexpr long kTimeoutMs = 20000;  // for the first frame

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Rss: and Pss: of smaps_rollup, in kB.
bool readMemory(pid_t pid, long& rss, long& pss) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    rss = pss = -1;
    while (std::getline(rollup, line)) {
        std::sscanf(line.c_str(), "Rss: %ld", &rss);
        std::sscanf(line.c_str(), "Pss: %ld", &pss);
    }
    return rss >= 0 && pss >= 0;
}

// A window may be gone before its damage is tracked; that is no reason to stop.
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
    const int first = argc > 1 && std::string_view(argv[1]) == "--" ? 2 : 1;
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup_probe [--] program [arguments...]\n");
        return 2;
    }

    Display* display = nullptr;
    for (int attempt = 0; attempt < 100 && display == nullptr; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (display == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: the display has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        std::perror("startup_probe: exec");
        _exit(127);
    }

    Window mapped = 0;
    double mapMs = -1, paintMs = -1;
    while (paintMs < 0) {
        if (XPending(display) == 0) {
            const double left = double(kTimeoutMs) - millisecondsSince(start);
            int status = 0;
            if (left <= 0 || waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "startup_probe: no window drawn (%s)\n", left <= 0 ? "timeout" : "program ended");
                if (left <= 0) kill(pid, SIGKILL);
                return 1;
            }
            pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
            poll(&descriptor, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect && mapped == 0) {
            mapped = event.xmap.window;
            mapMs = millisecondsSince(start);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (mapped != 0 && damage.drawable == mapped) paintMs = millisecondsSince(start);
        }
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
    long rss = 0, pss = 0;
    const bool memory = readMemory(pid, rss, pss);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    if (!memory) {
        std::fprintf(stderr, "startup_probe: cannot read the memory of %d\n", int(pid));
        return 1;
    }
    std::printf("map_ms=%.2f paint_ms=%.2f rss_kb=%ld pss_kb=%ld\n", mapMs, paintMs, rss, pss);
    return 0;
}
