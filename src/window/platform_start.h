// Starting Qt's window system without aborting when there is no display.
#pragma once

namespace window {

// While it lives, Qt's messages are held back. Should no platform plugin
// start (no display, or none that answers), the program says so in one line
// on standard error and ends with status 1, where Qt would abort with a page
// of plug-in details. When it goes, the messages held back are passed on.
class PlatformStartGuard {
public:
    // The command line before Qt has seen it, for the display it names.
    PlatformStartGuard(int argc, const char* const* argv);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace window
