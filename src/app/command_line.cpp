// The command line's tables (the program's options and Qt's) and what is read
// from them: the early answers, the help and the argument errors.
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

namespace app {
namespace {

enum class Value { None, Next, Attached };  // none, the next argument, or written after the name's "="

struct QtOption {
    std::string_view name;  // without its dash (Qt takes each with one dash or two), "=" ending an attached one
    Value value;
    std::string_view valueName;  // what the help calls the value
    // What the help says of it; empty for an option that the help names on
    // one line with the next one, which says what both do.
    std::string_view help;
    bool x11Only = false;  // read by the X11 platform alone; elsewhere Qt leaves it unread
};

// Qt's own options that the program takes, as Qt 6 reads them: QApplication
// and QGuiApplication on every platform, the X11 platform's own last. In the
// order of the help, which is made from this table.
constexpr std::array<QtOption, 23> kQtOptions{{
    {"platform", Value::Next, "ИМЯ", "графическая платформа: xcb, wayland, offscreen…"},
    {"platformpluginpath", Value::Next, "ПУТЬ", "где ещё искать модули платформ"},
    {"platformtheme", Value::Next, "ИМЯ", "тема платформы, например gtk3"},
    {"plugin", Value::Next, "ИМЯ", "загрузить модуль ввода"},
    {"qwindowgeometry", Value::Next, "ГЕОМ", "размер и место окна, например 600x400+50+50"},
    {"qwindowicon", Value::Next, "ФАЙЛ", "значок окна"},
    {"qwindowtitle", Value::Next, "ТЕКСТ", "заголовок окна"},
    {"style", Value::Next, "СТИЛЬ", ""},
    {"style=", Value::Attached, "СТИЛЬ", "стиль оформления, например Fusion"},
    {"stylesheet", Value::Next, "ФАЙЛ", ""},
    {"stylesheet=", Value::Attached, "ФАЙЛ", "таблица стилей"},
    {"reverse", Value::None, "", "расположение справа налево"},
    {"session", Value::Next, "ИМЯ", "восстановить сеанс с этим именем"},
    {"widgetcount", Value::None, "", "при выходе сказать, сколько было элементов"},
    {"qmljsdebugger=", Value::Attached, "ПАРАМЕТРЫ", "отладчик QML"},
    {"display", Value::Next, "ДИСПЛЕЙ", "дисплей, на котором открыть окно", true},
    {"geometry", Value::Next, "ГЕОМ", "", true},
    {"title", Value::Next, "ТЕКСТ", "", true},
    {"icon", Value::Next, "ФАЙЛ", "то же, что -qwindowgeometry, -qwindowtitle, -qwindowicon", true},
    {"name", Value::Next, "ИМЯ", "имя экземпляра в классе окна", true},
    {"visual", Value::Next, "НОМЕР", "визуал X11 для окна", true},
    {"nograb", Value::None, "", "", true},
    {"dograb", Value::None, "", "не захватывать или захватывать мышь и клавиатуру", true},
}};

// The program's own options, answered before Qt starts.
struct OwnOption {
    std::string_view names;  // as the help writes them
    std::array<std::string_view, 2> spellings;
    CommandLineAction action;
    std::string_view help;
};

constexpr std::array<OwnOption, 2> kOwnOptions{{
    {"-h, --help", {"-h", "--help"}, CommandLineAction::PrintHelp, "показать эту справку и выйти"},
    {"    --version", {"--version", ""}, CommandLineAction::PrintVersion, "показать версию и выйти"},
}};

// The program's own option that the argument is, if any.
const OwnOption* ownOption(std::string_view argument) {
    for (const OwnOption& option : kOwnOptions) {
        if (!argument.empty() && (argument == option.spellings[0] || argument == option.spellings[1])) return &option;
    }
    return nullptr;
}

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

// "-style СТИЛЬ", "-style=СТИЛЬ", "-reverse".
std::string spelling(const QtOption& option) {
    std::string spelt = "-";
    spelt += option.name;
    if (option.value == Value::Next) spelt += ' ';
    spelt += option.valueName;
    return spelt;
}

// One entry of the help: the option's spelling, then what it does from the
// 27th column, or on a line of its own where the spelling reaches that far.
std::string helpEntry(const std::string& spelt, std::string_view help) {
    constexpr std::size_t kHelpColumn = 26;
    std::string entry = "  " + spelt;
    std::size_t width = 0;
    for (const char c : entry) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // characters, not bytes
    if (width + 2 <= kHelpColumn) entry.append(kHelpColumn - width, ' ');
    else entry += "\n" + std::string(kHelpColumn, ' ');
    return entry + std::string(help) + "\n";
}

// The arguments read in order, as GNU tools read their options, up to the
// first that settles what the program does: --help or --version, answered at
// once whatever follows, or the first argument that is not taken (an unknown
// option, a Qt option without its value), an error even where --help or
// --version follows it. The program takes no operand, so an argument left
// over is such an error where it stands (GNU tools, which take operands, read
// past them). Qt's options are stepped over with their values, so that
// "-qwindowtitle --help" stays a title.
struct Reading {
    CommandLineAction action = CommandLineAction::OpenWindow;
    std::optional<std::string> error;
};

Reading readInOrder(int argc, const char* const* argv) {
    const auto failure = [](std::string message) { return Reading{CommandLineAction::OpenWindow, message + std::string(kSeeHelp)}; };
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            // Past "--" nothing is an option, and the program takes no operand.
            if (i + 1 < argc) return failure("zorvandik: лишний аргумент " + quoted(argv[i + 1]));
            return {};
        }
        if (const OwnOption* own = ownOption(argument)) return {own->action, std::nullopt};
        if (const QtOption* option = qtOption(argument)) {
            if (option->value != Value::Next) continue;
            if (++i < argc) continue;
            return failure("zorvandik: у параметра " + quoted(argument) + " нет значения");
        }
        const bool looksLikeOption = argument.size() > 1 && argument[0] == '-';
        return failure(std::string("zorvandik: ") + (looksLikeOption ? "неизвестный параметр " : "лишний аргумент ") +
                       quoted(argument));
    }
    return {};
}

}  // namespace

std::string versionText() {
    return window::toQString(core::kApplicationTitle).toStdString() + " " ZORVANDIK_VERSION "\n";
}

std::string helpText() {
    std::string text = "Использование: zorvandik [ПАРАМЕТР…]\n"
                       "Калькулятор: два числа X и Y, семнадцать кнопок действий над ними.\n"
                       "\n";
    for (const OwnOption& option : kOwnOptions) text += helpEntry(std::string(option.names), option.help);
    text += "\nПараметры Qt (с одним дефисом или с двумя):\n";
    std::string spelt;  // the options of the entry so far
    bool x11Seen = false;
    for (const QtOption& option : kQtOptions) {
        if (option.x11Only && !x11Seen) {
            text += "Только для X11:\n";
            x11Seen = true;
        }
        // Appended piece by piece: g++ 12 at -O3 takes a literal + string for
        // an overlapping copy (a false -Wrestrict, an error with -Werror); the
        // file is built for size only in Release and RelWithDebInfo builds.
        if (!spelt.empty()) spelt += ", ";
        spelt += spelling(option);
        if (option.help.empty()) continue;
        text += helpEntry(spelt, option.help);
        spelt.clear();
    }
    return text + "\nДругой параметр или лишний аргумент: ошибка, код выхода 2.\n";
}

CommandLineAction earlyAction(int argc, const char* const* argv) { return readInOrder(argc, argv).action; }

std::optional<std::string> argumentError(int argc, const char* const* argv) { return readInOrder(argc, argv).error; }

}  // namespace app
