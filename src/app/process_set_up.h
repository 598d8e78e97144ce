// What the window needs of the process before Qt starts: a setting that Qt's
// font engine reads, the caption family's stand-in, the accessible roles of
// the window's objects and its text boxes' interface, and the system's font
// configuration read early.
#pragma once

namespace app {

// Once, before the QApplication is made (the program's main and the tests'
// fixture both call it): Qt's threads may read the environment from then on,
// and Qt asks for the application's accessible interface as it starts.
void setUpProcess();

// Reading the system's font configuration and its caches is a third to a half
// of a minimal Qt window's start (bench/README.md; the thread's worth: its
// table of start-up mechanisms). Where the C library lets a
// thread read the environment while another writes it, setUpProcess begins
// that reading on a thread of its own, beside the making of the application,
// and this waits until it is done; elsewhere setUpProcess has read it already.
// Before the window is made: Qt's font database would otherwise read it a
// second time.
void awaitFontConfiguration();

}  // namespace app
