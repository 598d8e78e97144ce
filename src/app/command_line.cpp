#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <QString>

#include "app/terminal_safe_text.h"
#include "core/form_surface.h"
#include "window/qt_text.h"

#ifndef ZORVANDIK_VERSION
#error "ZORVANDIK_VERSION must name the program's version"
#endif

namespace window {
namespace {

enum class Value { None, Next, Attached };  // none, the next argument, or written after the name's "="

struct QtOption {
    std::string_view name;  // without its dash (Qt takes each with one dash or two), "=" ending an attached one
    Value value;
};

// Qt's own options that the program takes, as Qt 6 reads them: QApplication
// and QGuiApplication on every platform, the X11 platform's own last (on
// another platform Qt leaves those unread). helpText() lists them.
constexpr std::array<QtOption, 23> kQtOptions{{
    {"platform", Value::Next}, {"platformpluginpath", Value::Next}, {"platformtheme", Value::Next},
    {"plugin", Value::Next}, {"qwindowgeometry", Value::Next}, {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next}, {"session", Value::Next}, {"style", Value::Next},
    {"stylesheet", Value::Next}, {"reverse", Value::None}, {"widgetcount", Value::None},
    {"qmljsdebugger=", Value::Attached},
    {"display", Value::Next}, {"geometry", Value::Next}, {"title", Value::Next}, {"icon", Value::Next},
    {"name", Value::Next}, {"visual", Value::Next}, {"nograb", Value::None}, {"dograb", Value::None},
    // Qt also takes these two with "=": -style=Fusion, -stylesheet=file.
    {"style=", Value::Attached}, {"stylesheet=", Value::Attached},
}};

// The Qt option that the argument is, if any.
const QtOption* qtOption(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') return nullptr;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const auto matches = [argument](const QtOption& option) {
        return option.value == Value::Attached ? argument.starts_with(option.name) : argument == option.name;
    };
    const auto found = std::find_if(kQtOptions.begin(), kQtOptions.end(), matches);
    return found == kQtOptions.end() ? nullptr : &*found;
}

std::string quoted(std::string_view argument) { return "«" + terminalSafeText(argument) + "»"; }

constexpr std::string_view kSeeHelp = "; список параметров: zorvandik --help\n";

}  // namespace

CommandLineAction earlyAction(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") return CommandLineAction::PrintHelp;
        if (argument == "--version") return CommandLineAction::PrintVersion;
        if (argument == "--") break;
        const QtOption* option = qtOption(argument);
        if (option != nullptr && option->value == Value::Next) ++i;
    }
    return CommandLineAction::OpenWindow;
}

std::string versionText() {
    return toQString(core::kApplicationTitle).toStdString() + " " ZORVANDIK_VERSION "\n";
}

std::string helpText() {
    return "Использование: zorvandik [ПАРАМЕТР…]\n"
           "Калькулятор: два числа X и Y, семнадцать кнопок действий над ними.\n"
           "\n"
           "  -h, --help              показать эту справку и выйти\n"
           "      --version           показать версию и выйти\n"
           "\n"
           "Параметры Qt (с одним дефисом или с двумя):\n"
           "  -platform ИМЯ           графическая платформа: xcb, wayland, offscreen…\n"
           "  -platformpluginpath ПУТЬ\n"
           "                          где ещё искать модули платформ\n"
           "  -platformtheme ИМЯ      тема платформы, например gtk3\n"
           "  -plugin ИМЯ             загрузить модуль ввода\n"
           "  -qwindowgeometry ГЕОМ   размер и место окна, например 600x400+50+50\n"
           "  -qwindowicon ФАЙЛ       значок окна\n"
           "  -qwindowtitle ТЕКСТ     заголовок окна\n"
           "  -style СТИЛЬ, -style=СТИЛЬ\n"
           "                          стиль оформления, например Fusion\n"
           "  -stylesheet ФАЙЛ, -stylesheet=ФАЙЛ\n"
           "                          таблица стилей\n"
           "  -reverse                расположение справа налево\n"
           "  -session ИМЯ            восстановить сеанс с этим именем\n"
           "  -widgetcount            при выходе сказать, сколько было элементов\n"
           "  -qmljsdebugger=ПАРАМЕТРЫ\n"
           "                          отладчик QML\n"
           "Только для X11:\n"
           "  -display ДИСПЛЕЙ        дисплей, на котором открыть окно\n"
           "  -geometry ГЕОМ, -title ТЕКСТ, -icon ФАЙЛ\n"
           "                          то же, что -qwindowgeometry, -qwindowtitle, -qwindowicon\n"
           "  -name ИМЯ               имя экземпляра в классе окна\n"
           "  -visual НОМЕР           визуал X11 для окна\n"
           "  -nograb, -dograb        не захватывать или захватывать мышь и клавиатуру\n"
           "\n"
           "Другой параметр или лишний аргумент: ошибка, код выхода 2.\n";
}

std::optional<std::string> argumentError(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            // Past "--" nothing is an option, and the program takes no operand.
            if (i + 1 < argc) return "zorvandik: лишний аргумент " + quoted(argv[i + 1]) + std::string(kSeeHelp);
            return std::nullopt;
        }
        if (argument == "--help" || argument == "-h" || argument == "--version") continue;
        if (const QtOption* option = qtOption(argument)) {
            if (option->value != Value::Next) continue;
            if (++i < argc) continue;
            return "zorvandik: у параметра " + quoted(argument) + " нет значения" + std::string(kSeeHelp);
        }
        const bool looksLikeOption = argument.size() > 1 && argument[0] == '-';
        return std::string("zorvandik: ") + (looksLikeOption ? "неизвестный параметр " : "лишний аргумент ") +
               quoted(argument) + std::string(kSeeHelp);
    }
    return std::nullopt;
}

}  // namespace window
