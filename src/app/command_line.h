// The command line: what the program answers without opening a window
// (--help, --version), and which arguments it takes at all: its own and a
// documented list of Qt's.
#pragma once

#include <optional>
#include <string>

namespace app {

enum class CommandLineAction { OpenWindow, PrintHelp, PrintVersion };

// Looks for --help, -h and --version before any Qt object exists, so that
// they need no display. Steps over the values of Qt's own options, so that
// "-qwindowtitle --help" stays a title.
CommandLineAction earlyAction(int argc, const char* const* argv);

std::string helpText();
std::string versionText();

// The error for the first argument that is neither the program's nor one of
// Qt's options that the help lists (an unknown option, a missing value, an
// argument left over), if any. Checked before Qt starts, so that it is the
// same error, with status 2, whether or not there is a display.
std::optional<std::string> argumentError(int argc, const char* const* argv);

}  // namespace app
