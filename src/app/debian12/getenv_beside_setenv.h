// Whether the C library keeps a getenv on one thread safe while another
// thread calls setenv or unsetenv. glibc before 2.41 does not: its setenv may
// give the process a new array of variables and free the old one while getenv
// is still walking it (a crash), and its unsetenv moves the later entries down
// under such a walk (a variable missed). glibc 2.41 keeps the old arrays and
// retries a getenv that meets an unsetenv. Asked at run time: the program
// built on one release runs on the C library of the machine it starts on.
#pragma once

#include <string_view>

namespace app {

// The C library the process runs on.
bool getenvIsSafeBesideSetenv();

// glibcVersion as gnu_get_libc_version() gives it ("2.36", "2.41"): 2.41 or
// later. False for a version it cannot read.
bool glibcKeepsGetenvSafe(std::string_view glibcVersion);

}  // namespace app
