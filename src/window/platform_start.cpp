#include "window/platform_start.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace window {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
std::string displayArgument;  // the value of -display, which X11 takes before DISPLAY

std::string noDisplayLine() {
    const QByteArray x11 = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    if (!displayArgument.empty()) return "zorvandik: не удалось подключиться к дисплею: -display " + displayArgument + "\n";
    if (x11.isEmpty() && wayland.isEmpty())
        return "zorvandik: нет дисплея, окну негде открыться: не заданы ни DISPLAY, ни WAYLAND_DISPLAY\n";
    std::string line = "zorvandik: не удалось подключиться к дисплею:";
    if (!x11.isEmpty()) line += " DISPLAY=" + x11.toStdString();
    if (!wayland.isEmpty()) line += " WAYLAND_DISPLAY=" + wayland.toStdString();
    return line + "\n";
}

void passOn(const HeldMessage& message) {
    const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(), message.category.c_str());
    previousHandler(message.type, context, message.text);
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt's last word when no platform plugin could start.
    if (type == QtFatalMsg && text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        std::fputs(noDisplayLine().c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);  // nothing half-built is torn down
    }
    const std::lock_guard lock(heldMutex);
    if (type == QtFatalMsg) {  // any other end: say everything, then Qt aborts
        for (const HeldMessage& message : held) passOn(message);
        held.clear();
        previousHandler(type, context, text);
        return;
    }
    held.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                    context.category ? context.category : "", context.line, text});
}

}  // namespace

PlatformStartGuard::PlatformStartGuard(int argc, const char* const* argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0) displayArgument = argv[i + 1];
    }
    previousHandler = qInstallMessageHandler(holdBack);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) passOn(message);
}

}  // namespace window
