// The command line: what the program answers without opening a window
// (--help, --version) and what is left once Qt has taken its own options.
#pragma once

#include <optional>
#include <string>

#include <QStringList>

namespace window {

enum class CommandLineAction { OpenWindow, PrintHelp, PrintVersion };

// Looks for --help, -h and --version before any Qt object exists, so that
// they need no display. Steps over the values of Qt's own options, so that
// "-qwindowtitle --help" stays a title.
CommandLineAction earlyAction(int argc, const char* const* argv);

std::string helpText();
std::string versionText();

// After QApplication has removed the options it knows (-platform, -style,
// -display, …): the error for the first argument left over, if any.
std::optional<std::string> leftoverError(const QStringList& arguments);

}  // namespace window
