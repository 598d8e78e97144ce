/*
 * Parses the running glibc's version into two numbers and compares them with a threshold; another
 * C library gets a plain no.
 */
#include "app/debian12/getenv_beside_setenv.h"

#include <charconv>
#include <system_error>
#include <utility>

#if defined(__GLIBC__)
#include <gnu/libc-version.h>
#endif

namespace app {

bool glibcKeepsGetenvSafe(std::string_view glibcVersion) {
    const char* const end = glibcVersion.data() + glibcVersion.size();
    int major = 0, minor = 0;
    const auto [afterMajor, majorError] = std::from_chars(glibcVersion.data(), end, major);
    if (majorError != std::errc() || afterMajor == end || *afterMajor != '.') return false;
    // Parsing stops at the first non-digit, so "2.41.9" gives minor 41, while "2." has no digits
    // and fails.
    if (std::from_chars(afterMajor + 1, end, minor).ec != std::errc()) return false;
    // Compared as numbers, major first: "2.5" gives (2, 5), below (2, 41), though as text it would
    // sort above.
    return std::pair(major, minor) >= std::pair(2, 41);
}

bool getenvIsSafeBesideSetenv() {
#if defined(__GLIBC__)
    return glibcKeepsGetenvSafe(gnu_get_libc_version());
#else
    return false;  // not known: read on the main thread
#endif
}

}  // namespace app
