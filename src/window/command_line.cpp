/*
 * Reads the command line twice: earlyAction scans the raw argv, and leftoverError scans the list
 * that remains later and reports one argument at most. The texts are returned, not printed, each
 * ending in a newline.
 */
#include "window/command_line.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include <QString>

#include "core/form_surface.h"
#include "window/qt_text.h"

#ifndef ZORVANDIK_VERSION
#error "ZORVANDIK_VERSION must name the program's version"
#endif

namespace window {
namespace {

// Qt's options that take the next argument as their value (Qt also accepts
// them with two dashes).
constexpr std::array<std::string_view, 16> kQtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowicon", "icon", "qwindowtitle", "title", "session", "style", "stylesheet", "display", "name", "visual"};

// Compares the whole name once the dashes are off: "-style" and "--style" match, while
// "-style=Fusion" does not, as its value is in the same argument. A bare "--" leaves an empty
// name, which matches nothing.
bool takesValue(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') return false;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return std::find(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), argument) != kQtOptionsWithValue.end();
}

}  // namespace

CommandLineAction earlyAction(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") return CommandLineAction::PrintHelp;
        if (argument == "--version") return CommandLineAction::PrintVersion;
        if (argument == "--") break;
        // With "-title --help" this moves i onto "--help" and the loop then steps past it. An
        // option that comes last only carries i beyond argc, which ends the loop.
        if (takesValue(argument)) ++i;
    }
    return CommandLineAction::OpenWindow;
}

std::string versionText() {
    // Adjacent literals are joined by the compiler, so ZORVANDIK_VERSION has to be a quoted
    // string.
    return toQString(core::kApplicationTitle).toStdString() + " " ZORVANDIK_VERSION "\n";
}

std::string helpText() {
    // The number of buttons is spelled out by hand here and matches the Button rows of kControls.
    return "Использование: zorvandik [ПАРАМЕТР…]\n"
           "Калькулятор: два числа X и Y, семнадцать кнопок действий над ними.\n"
           "\n"
           "  -h, --help              показать эту справку и выйти\n"
           "      --version           показать версию и выйти\n"
           "\n"
           "Понимает и параметры Qt, например:\n"
           "  -platform ИМЯ           графическая платформа: xcb, wayland, offscreen\n"
           "  -display ДИСПЛЕЙ        дисплей X11, на котором открыть окно\n"
           "  -qwindowgeometry ГЕОМ   размер и место окна, например 600x400+50+50\n"
           "  -style СТИЛЬ            стиль оформления, например Fusion\n"
           "  -reverse                расположение справа налево\n";
}

std::optional<std::string> leftoverError(const QStringList& arguments) {
    // Index 0 is the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Only the separator itself is passed over; an argument after it is still reported.
        if (argument == QLatin1String("--")) continue;
        // A lone "-" counts as a surplus argument, not as an unknown option.
        const char* what = argument.startsWith(QLatin1Char('-')) && argument.size() > 1 ? "неизвестный параметр"
                                                                                       : "лишний аргумент";
        return std::string("zorvandik: ") + what + " «" + argument.toStdString() +
               "»; список параметров: zorvandik --help\n";
    }
    return std::nullopt;
}

}  // namespace window
