// The command line: what the program answers without opening a window
// (--help, --version), and which arguments it takes at all: its own and a
// documented list of Qt's.
#pragma once

#include <optional>
#include <string>

namespace app {

enum class CommandLineAction { OpenWindow, PrintHelp, PrintVersion };

// The arguments are read in order, before any Qt object exists, up to the
// first that settles what the program does: --help, -h or --version (which
// need no display then), or an argument it does not take. Qt's own options
// are stepped over with their values, so that "-qwindowtitle --help" stays a
// title.

// PrintHelp or PrintVersion where one of those comes before any argument
// error; OpenWindow otherwise.
CommandLineAction earlyAction(int argc, const char* const* argv);

std::string helpText();
std::string versionText();

// The error for the first argument that is neither the program's nor one of
// Qt's options that the help lists (an unknown option, a missing value, an
// argument left over), where it comes before --help and --version. Checked
// before Qt starts, so that it is the same error, with status 2, whether or
// not there is a display.
std::optional<std::string> argumentError(int argc, const char* const* argv);

}  // namespace app
