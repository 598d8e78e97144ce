// Qt's messages held back while its platform starts, and the one line of each
// way it can fail.
#include "app/platform_start.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLibrary>
#include <QPluginLoader>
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
// What the command line names, before Qt has seen it: the display, which X11
// takes before DISPLAY; the platform, which Qt takes before QT_QPA_PLATFORM;
// a folder of platform plug-ins beside Qt's own.
std::string displayArgument, platformArgument, pluginPathArgument;

// The category in which Qt tells of finding and loading its plug-ins, as
// QT_LOGGING_RULES names it. Where a display is the reason, the loader's
// account of the plug-in that then did not load says nothing more.
constexpr std::string_view kPluginLoading = "qt.qpa.plugin";

// The platforms that Qt tries, by their plug-ins' keys: -platform, else
// QT_QPA_PLATFORM, each "key:options" in a list split by ";". Empty: none
// is named, and Qt tries its default, the desktop's display platform.
QStringList namedPlatforms() {
    const QString named = !platformArgument.empty() ? QString::fromStdString(platformArgument)
                                                    : qEnvironmentVariable("QT_QPA_PLATFORM");
    QStringList keys;
    for (const QString& platform : named.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        keys << platform.section(QLatin1Char(':'), 0, 0);
    return keys;
}

// The platform plug-ins that Qt can load, by their keys, read from each
// plug-in's metadata where Qt looks for them: its plug-in folders, and the
// folder that QT_QPA_PLATFORM_PLUGIN_PATH or -platformpluginpath adds.
QStringList availablePlatforms() {
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
    if (!pluginPathArgument.empty()) folders << QString::fromStdString(pluginPathArgument);
    else if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH")) folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    QStringList keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            if (!QLibrary::isLibrary(file)) continue;
            const QJsonObject metaData = QPluginLoader(dir.filePath(file)).metaData().value(QLatin1String("MetaData")).toObject();
            for (const QJsonValue key : metaData.value(QLatin1String("Keys")).toArray()) {
                if (key.isString() && !keys.contains(key.toString())) keys << key.toString();
            }
        }
    }
    keys.sort();
    return keys;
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

// Qt's reasons: the messages held back but its debug output (and, where the
// display is the reason, the loader's own), then the last word, where given.
std::string qtReasons(const QString& lastWord, bool aboutTheDisplay) {
    std::string reasons;
    const auto add = [&reasons](const QString& text) {
        const std::string line = oneLine(text);
        if (line.empty()) return;
        if (!reasons.empty()) reasons += "; ";
        reasons += line;
    };
    for (const HeldMessage& message : held) {
        if (message.type != QtDebugMsg && !(aboutTheDisplay && message.category == kPluginLoading)) add(message.text);
    }
    add(lastWord);
    return reasons.empty() ? std::string() : " (Qt: " + reasons + ")";
}

[[noreturn]] void failStart(const std::string& line) {
    std::fputs((line + "\n").c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);  // nothing half-built is torn down
}

// The one line for Qt's fatal message, with the lock held, told by what Qt
// has started rather than by its words. No platform started: where the
// plug-ins named are there (or none is named), they are a display's, which
// did not answer; else Qt was asked for a plug-in it does not have, and its
// fatal message is its list of those it has, which the line gives itself. A
// platform that started and then stopped the program gives its own reason.
std::string lineForFatal(const QString& lastWord) {
    if (!QGuiApplication::platformName().isEmpty())
        return "zorvandik: не удалось запустить графическую платформу" + qtReasons(lastWord, false);
    const QStringList available = availablePlatforms();
    const QStringList named = namedPlatforms();
    const bool pluginsThere = std::all_of(named.begin(), named.end(), [&](const QString& key) { return available.contains(key, Qt::CaseInsensitive); });
    if (pluginsThere) return noDisplayLine() + qtReasons({}, true);
    return "zorvandik: не удалось запустить графическую платформу" + qtReasons({}, false) +
           (available.isEmpty() ? std::string() : "; есть платформы: " + oneLine(available.join(QLatin1String(", "))));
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
    // Qt takes each as "-name value" or "--name value", the last one given.
    const auto named = [](const char* argument, const char* name) {
        return argument[0] == '-' && std::strcmp(argument + (argument[1] == '-' ? 2 : 1), name) == 0;
    };
    for (int i = 1; i + 1 < argc; ++i) {
        if (named(argv[i], "display")) displayArgument = argv[i + 1];
        if (named(argv[i], "platform")) platformArgument = argv[i + 1];
        if (named(argv[i], "platformpluginpath")) pluginPathArgument = argv[i + 1];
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
