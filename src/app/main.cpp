// Starts the calculator: answers --help and --version without a window,
// otherwise shows its one window and runs the event loop until the exit
// command or the window's frame ends it.
#include <cstdio>
#include <optional>
#include <string>

#include <QApplication>

#include "app/command_line.h"
#include "app/platform_start.h"
#include "app/process_set_up.h"
#include "window/form1.h"
#include "window/qt_text.h"
#ifdef ZORVANDIK_X11_WATCH
#include "app/x11_window_watch.h"
#endif

namespace {

// Status 0, or 1 when standard output could not take the text (a full disk, a closed pipe).
int print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    switch (app::earlyAction(argc, argv)) {
        case app::CommandLineAction::PrintHelp: return print(app::helpText());
        case app::CommandLineAction::PrintVersion: return print(app::versionText());
        case app::CommandLineAction::OpenWindow: break;
    }

    if (const std::optional<std::string> error = app::argumentError(argc, argv)) {
        std::fputs(error->c_str(), stderr);
        return 2;
    }

    app::setUpProcess();
    // Until the window is made: Qt can still give up then (a platform with no
    // screen, a plug-in that stops the program as the window is created).
    std::optional<app::PlatformStartGuard> guard(std::in_place, argc, argv);
    QApplication app(argc, argv);  // takes Qt's own options out of argv
    guard->requireScreen();

    // The name in Latin letters, as the command and the desktop file are named.
    // X11 takes the class of every window (WM_CLASS, "zorvandik", "zorvandik")
    // from it, and a class that is not ASCII is garbled in that Latin-1 property.
    // Assistive technology is given it as the application's name, and a screen
    // reader keeps its settings for the application under a path made from it:
    // Orca lowercases the name, makes every character other than a-z, 0-9 and
    // "-" a dash, one dash of a run, and strips those at either end. A name
    // with no Latin letter or digit ("Зорвандик") leaves an empty part, a path
    // GSettings refuses, and Orca then says nothing of the window. Users see
    // and hear the title "Зорвандик", which the window and the boxes carry.
    QApplication::setApplicationName(QStringLiteral("zorvandik"));
    QApplication::setApplicationVersion(QStringLiteral(ZORVANDIK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("zorvandik"));

    app::awaitFontConfiguration();  // before the window's first font
    window::Form1 form;
    form.show();
    guard.reset();
#ifdef ZORVANDIK_X11_WATCH
    const app::X11WindowWatch watch(form, form.programEnd());
#endif
    return QApplication::exec();
}
