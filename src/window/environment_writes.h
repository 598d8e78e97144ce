// Writes to the process's environment held back while a thread of ours reads
// it through code that takes no lock.
//
// Fontconfig and the XML parser it reads its configuration with call getenv
// as they go. glibc's setenv may give the process a new array of variables and
// free the old one while another thread is still walking it in getenv (a
// crash), and unsetenv moves the later entries down under such a walk (a
// variable missed). Qt's qputenv and qgetenv only lock each other out. And the
// environment is written while the font configuration is read beside the
// making of the application: Qt's X11 platform and GTK (for Qt's GTK theme)
// take the startup notice's DESKTOP_STARTUP_ID out, Qt Test adds
// QT_QTESTLIB_RUNNING.
//
// So the program defines the C library's setenv, unsetenv, putenv and
// clearenv itself, for every library of the process: each waits while writes
// are held, then does what the C library's does.
#pragma once

namespace window {

// From now until allowEnvironmentWrites(), a write to the environment waits.
// The thread that holds them must not write the environment itself.
void holdEnvironmentWrites();

// Lets the writes that wait go on, and every write after them.
void allowEnvironmentWrites();

}  // namespace window
