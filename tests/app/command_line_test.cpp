// What the program makes of its arguments before Qt starts, read in order:
// whether it answers without a window, and the error for an argument it does
// not take that comes before any answer.
// The real program with these arguments is command_line_test.sh.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

using app::CommandLineAction;

// One command line with the two results expected of it. The action and the error are checked
// apart, so a row with an error still names an action, and in each such row it is OpenWindow:
// "--bogus" before "--help" expects no help printed, and the message about "--bogus".
struct Case {
    // Printed when a check fails; the rows share one test, so this tells which of them it was.
    const char* name;
    std::vector<std::string> arguments;  // after the program's name
    CommandLineAction action;
    // With nullopt the row expects no error at all, which is not the same as an empty message.
    std::optional<std::string> error;  // the message's start, up to its hint
};

// Added to each expected error before comparing, so a message is checked whole, down to its
// closing line break, while the rows hold only the part that differs.
const std::string kHint = "; список параметров: zorvandik --help\n";

// Some rows differ only in order or place: "--help" alone prints the help, but after
// "-qwindowtitle" it is that option's value, and after "--" an argument left over. The long
// argument of 131,000 letters is expected as 79 of them and an ellipsis, 80 characters in all.
const Case kCases[] = {
    {"no arguments", {}, CommandLineAction::OpenWindow, std::nullopt},
    {"help", {"--help"}, CommandLineAction::PrintHelp, std::nullopt},
    {"help, short", {"-h"}, CommandLineAction::PrintHelp, std::nullopt},
    {"version", {"--version"}, CommandLineAction::PrintVersion, std::nullopt},
    {"help after Qt options", {"-platform", "xcb", "-style", "Fusion", "--help"}, CommandLineAction::PrintHelp, std::nullopt},
    // Read in order: what comes first settles it, an error or an answer.
    {"an unknown option before help", {"--bogus", "--help"}, CommandLineAction::OpenWindow, "zorvandik: неизвестный параметр «--bogus»"},
    {"an unknown option before version", {"--bogus", "--version"}, CommandLineAction::OpenWindow, "zorvandik: неизвестный параметр «--bogus»"},
    {"version before an unknown option", {"--version", "--bogus"}, CommandLineAction::PrintVersion, std::nullopt},
    {"help before an unknown option", {"-h", "-x"}, CommandLineAction::PrintHelp, std::nullopt},
    {"an argument left over before version", {"extra", "--version"}, CommandLineAction::OpenWindow, "zorvandik: лишний аргумент «extra»"},
    {"version before an argument left over", {"--version", "extra"}, CommandLineAction::PrintVersion, std::nullopt},
    {"a missing value is not reached after help", {"--help", "-style"}, CommandLineAction::PrintHelp, std::nullopt},
    {"a misspelt Qt option before version", {"-platform=offscreen", "--version"}, CommandLineAction::OpenWindow,
     "zorvandik: неизвестный параметр «-platform=offscreen»"},
    {"help then version: the first", {"--help", "--version"}, CommandLineAction::PrintHelp, std::nullopt},
    {"version then help: the first", {"--version", "--help"}, CommandLineAction::PrintVersion, std::nullopt},
    {"an option's value is no option", {"-qwindowtitle", "--help"}, CommandLineAction::OpenWindow, std::nullopt},
    {"Qt's options with one dash or two", {"--platformtheme", "none", "-reverse", "--widgetcount"}, CommandLineAction::OpenWindow, std::nullopt},
    {"values attached with =", {"-style=Fusion", "-stylesheet=/dev/null", "-qmljsdebugger=port:1234"}, CommandLineAction::OpenWindow, std::nullopt},
    {"X11's own options", {"-display", ":0", "-geometry", "1x1", "-title", "t", "-icon", "i", "-name", "n", "-visual", "1", "-nograb", "-dograb"},
     CommandLineAction::OpenWindow, std::nullopt},
    {"unknown option", {"--bogus"}, CommandLineAction::OpenWindow, "zorvandik: неизвестный параметр «--bogus»"},
    {"unknown short option", {"-x"}, CommandLineAction::OpenWindow, "zorvandik: неизвестный параметр «-x»"},
    {"a lone dash is an argument", {"-"}, CommandLineAction::OpenWindow, "zorvandik: лишний аргумент «-»"},
    {"argument left over", {"-platform", "offscreen", "7"}, CommandLineAction::OpenWindow, "zorvandik: лишний аргумент «7»"},
    {"a Qt option without its value", {"-style"}, CommandLineAction::OpenWindow, "zorvandik: у параметра «-style» нет значения"},
    {"an attached value needs its =", {"-qmljsdebugger"}, CommandLineAction::OpenWindow, "zorvandik: неизвестный параметр «-qmljsdebugger»"},
    {"Qt's options need their own spelling", {"-platform=offscreen"}, CommandLineAction::OpenWindow,
     "zorvandik: неизвестный параметр «-platform=offscreen»"},
    {"-- alone", {"--"}, CommandLineAction::OpenWindow, std::nullopt},
    {"no option after --", {"--", "--help"}, CommandLineAction::OpenWindow, "zorvandik: лишний аргумент «--help»"},
    {"escapes in the argument", {"\x1b[2J\nx"}, CommandLineAction::OpenWindow, "zorvandik: лишний аргумент «\\e[2J\\nx»"},
    {"a long argument", {std::string(131'000, 'z')}, CommandLineAction::OpenWindow,
     "zorvandik: лишний аргумент «" + std::string(79, 'z') + "…»"},
};

TEST(CommandLine, ActionAndErrorOfEachCase) {
    for (const Case& c : kCases) {
        // Built anew for each row, with the program's name at index 0 as main() gets it, so the
        // row's own arguments start at index 1.
        std::vector<const char*> argv{"zorvandik"};
        // The pointers borrow the strings' own memory, so the loops must go by reference: a copy
        // of an argument would be gone before argv is read.
        for (const std::string& argument : c.arguments) argv.push_back(argument.c_str());
        // Counts the name too: 1 for the row without arguments, 6 for the five of "help after Qt
        // options". No null pointer follows the last argument here, so this count is the array's
        // only bound.
        const int argc = int(argv.size());
        EXPECT_EQ(app::earlyAction(argc, argv.data()), c.action) << c.name;
        // Asked in the rows that expect an answer too: "-style" without its value is an error
        // alone, but none after "--help".
        const std::optional<std::string> error = app::argumentError(argc, argv.data());
        // An absent error compares unequal to any string, so a message that fails to come is
        // reported as a mismatch.
        if (c.error) EXPECT_EQ(error, *c.error + kHint) << c.name;
        else EXPECT_EQ(error, std::nullopt) << c.name;
    }
}

}  // namespace
