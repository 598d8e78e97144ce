// Qt's messages held back while its platform starts, and the one line of each
// way it can fail.
#include "app/platform_start.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "app/terminal_safe_text.h"

namespace app {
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

// What Qt says when it gave up on every platform plug-in, before the list of
// the plug-ins it has.
const QLatin1String kNoPluginStarted("no Qt platform plugin could be initialized");
const QLatin1String kAvailablePlugins("Available platform plugins are: ");

// Qt's words for a display that is not there or does not answer.
bool isAboutTheDisplay(const QString& text) {
    return text.contains(QLatin1String("could not connect to display")) ||
           text.contains(QLatin1String("Failed to create wl_display"));
}

// One of Qt's messages, on one line and safe for the terminal.
std::string oneLine(const QString& text) {
    return terminalSafeText(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).trimmed().toStdString(), 200);
}

std::string environmentValue(const char* name) { return terminalSafeText(qgetenv(name).toStdString()); }

std::string noDisplayLine() {
    const QByteArray x11 = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    if (!displayArgument.empty()) return "zorvandik: не удалось подключиться к дисплею: -display " + terminalSafeText(displayArgument);
    if (x11.isEmpty() && wayland.isEmpty())
        return "zorvandik: нет дисплея, окну негде открыться: не заданы ни DISPLAY, ни WAYLAND_DISPLAY";
    std::string line = "zorvandik: не удалось подключиться к дисплею:";
    if (!x11.isEmpty()) line += " DISPLAY=" + environmentValue("DISPLAY");
    if (!wayland.isEmpty()) line += " WAYLAND_DISPLAY=" + environmentValue("WAYLAND_DISPLAY");
    return line;
}

// Qt's reasons: the messages held back, and the last word if it says more
// than that no plug-in started. Held messages only about the display, when
// there are some of those.
std::string qtReasons(const QString& lastWord, bool onlyTheDisplay) {
    std::string reasons;
    const auto add = [&reasons](const QString& text) {
        const std::string line = oneLine(text);
        if (line.empty()) return;
        if (!reasons.empty()) reasons += "; ";
        reasons += line;
    };
    for (const HeldMessage& message : held) {
        if (message.type != QtDebugMsg && (!onlyTheDisplay || isAboutTheDisplay(message.text))) add(message.text);
    }
    if (!lastWord.isEmpty() && !lastWord.contains(kNoPluginStarted)) add(lastWord);
    return reasons.empty() ? std::string() : " (Qt: " + reasons + ")";
}

// The plug-ins that Qt's last word lists, if it lists them.
std::string availablePlugins(const QString& lastWord) {
    const qsizetype at = lastWord.indexOf(kAvailablePlugins);
    if (at < 0) return {};
    QString list = lastWord.mid(at + kAvailablePlugins.size()).trimmed();
    if (list.endsWith(QLatin1Char('.'))) list.chop(1);
    return "; есть платформы: " + oneLine(list);
}

[[noreturn]] void failStart(const std::string& line) {
    std::fputs((line + "\n").c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);  // nothing half-built is torn down
}

// The one line for Qt's last word, its fatal message, with the lock held.
std::string lineForFatal(const QString& lastWord) {
    bool display = false;
    for (const HeldMessage& message : held) display = display || isAboutTheDisplay(message.text);
    if (display) return noDisplayLine() + qtReasons({}, true);
    return "zorvandik: не удалось запустить графическую платформу" + qtReasons(lastWord, false) +
           availablePlugins(lastWord);
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(heldMutex);
    if (type == QtFatalMsg) failStart(lineForFatal(text));  // Qt would abort next
    held.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                    context.category ? context.category : "", context.line, text});
}

// Whether Qt's message holds a character that a terminal must not get raw
// besides the line breaks and tabs it is laid out with (Qt repeats arguments
// in its warnings as they were given: -style, -plugin, -stylesheet). Every
// such character is in the Basic Multilingual Plane; a surrogate, paired or
// not, sends the message through terminalSafeText, which keeps a pair and
// escapes a lone one.
bool needsEscape(const QString& text) {
    for (const QChar c : text) {
        if (c.isSurrogate() || (c != QLatin1Char('\n') && c != QLatin1Char('\t') && mustNotReachTerminalRaw(c.unicode())))
            return true;
    }
    return false;
}

// Qt's message as it is, or, where a terminal would act on some of it, made
// safe between the line breaks and tabs that Qt lays it out with.
QString terminalSafeMessage(const QString& text) {
    if (!needsEscape(text)) return text;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        QStringList pieces = line.split(QLatin1Char('\t'));
        for (QString& piece : pieces) piece = QString::fromStdString(terminalSafeText(piece.toStdString(), std::size_t(-1)));
        line = pieces.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

// Every message of Qt's once the window is up: passed on, made safe.
void passOnSafely(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    previousHandler(type, context, terminalSafeMessage(text));
}

void passOn(const HeldMessage& message) {
    const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(), message.category.c_str());
    passOnSafely(message.type, context, message.text);
}

}  // namespace

PlatformStartGuard::PlatformStartGuard(int argc, const char* const* argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0) displayArgument = argv[i + 1];
    }
    previousHandler = qInstallMessageHandler(holdBack);
}

void PlatformStartGuard::requireScreen() const {
    if (QGuiApplication::primaryScreen() != nullptr) return;
    const std::lock_guard lock(heldMutex);
    failStart("zorvandik: графическая платформа «" + oneLine(QGuiApplication::platformName()) +
              "» не нашла ни одного экрана, окну негде открыться" + qtReasons({}, false));
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(passOnSafely);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) passOn(message);
}

}  // namespace app
