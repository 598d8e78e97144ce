// The monkey test: a seeded random run of the real window, offscreen.
//
// A monkey clicks into the five fields and types random texts there (digits,
// signs, separators, radix prefixes, blanks, letters, Cyrillic), edits them
// (Backspace, Delete, arrows, select all), and clicks random buttons other
// than "До свидания!", through the window as the mouse does. Whatever box opens
// is answered from the event loop, with one of its buttons chosen at random.
//
// Before every click the five texts are copied into a stand-in window and the
// same command runs there on the engine alone. After the click the real window
// must show what the engine gave: the same five texts (so every result that
// appears in Text3 is the engine's for the same fields), and the same box: the
// engine's warning, the box of the engine's run-time error, or none. At the end
// the program is still running and no box is open.
//
// Environment: ZORVANDIK_MONKEY_SEED (default 20240501) and
// ZORVANDIK_MONKEY_EVENTS (default 2500, at least 2000) change the run; a
// failure names the seed and the event, so that the run can be repeated.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "core/command_table.h"
#include "core/form_surface.h"
#include "runtime/run_time_error.h"
#include "support/stand_in_form.h"
#include "support/window_driving.h"
#include "window/form1.h"
#include "window/qt_text.h"

namespace {

using testing_support::BoxAnswerer;
using testing_support::kStillRunning;
using testing_support::SeenBox;

constexpr std::uint64_t kDefaultSeed = 20240501;
constexpr int kDefaultEvents = 2500;
constexpr int kLeastEvents = 2000;

QString name(core::Field field) { return window::toQString(core::fieldName(field)); }

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// What the engine alone does with a button's command on the given texts.
struct EngineOutcome {
    testing_support::FieldTexts texts;
    std::vector<testing_support::MessageCall> messages;
    std::optional<runtime::RunTimeError> error;
};

EngineOutcome runOnEngine(const core::CommandRow& row, const std::array<QString, 5>& texts) {
    testing_support::StandInForm standIn;
    for (core::Field field : core::kAllFields) standIn.texts[field] = texts[static_cast<std::size_t>(field)].toStdU16String();
    EngineOutcome outcome;
    try {
        standIn.run(row);
    } catch (const runtime::RunTimeError& error) {
        outcome.error = error;
    }
    outcome.texts = standIn.texts;
    outcome.messages = standIn.messages();
    return outcome;
}

// The offscreen platform warns at every box it shows that it cannot pass size
// hints on; so many warnings would hide the rest (QtTest stops at 2000).
QtMessageHandler previousHandler = nullptr;
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(QLatin1String("does not support propagateSizeHints"))) return;
    previousHandler(type, context, message);
}

// The characters that the monkey types, digits most often.
const QString kDigits = QStringLiteral("0123456789");
const QString kOthers = QStringLiteral(" ,.-+Ee&HhOo0AaBbCcDdFf_xXzЖжДа!%\u00A0\u202F");

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void randomRunMatchesTheEngine();

private:
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }

    QLineEdit* field(core::Field field) {
        return form_->findChild<QLineEdit*>(name(field), Qt::FindDirectChildrenOnly);
    }
    std::array<QString, 5> texts() {
        std::array<QString, 5> all;
        for (core::Field f : core::kAllFields) all[static_cast<std::size_t>(f)] = field(f)->text();
        return all;
    }
    void clickAt(QWidget* control) {
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, control->geometry().center());
    }
    void typeCharacter(QChar c) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(form_->windowHandle(), char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, form_->windowHandle(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Whether the click into a field gave it the focus, as it must.
    bool focusedAfterClick(QLineEdit* edit, const QString& context) {
        QWidget* focus = QApplication::focusWidget();
        [&] {
            QVERIFY2(focus == edit, qPrintable(QStringLiteral("%1: a click into %2 left the focus on %3")
                                                   .arg(context, edit->objectName(), focus ? focus->objectName() : QStringLiteral("nothing"))));
        }();
        return !QTest::currentTestFailed();
    }

    QString randomText();

    // One event of each kind; false (after a failed check) stops the run.
    bool typeIntoAField(const QString& context);
    bool editAField(const QString& context);
    bool clickAButton(const QString& context);

    std::mt19937_64 random_;
    std::unique_ptr<window::Form1> form_;
    std::unique_ptr<BoxAnswerer> answerer_;
    int keys_ = 0, clicks_ = 0, boxes_ = 0, errors_ = 0, results_ = 0;
};

bool MonkeyTest::typeIntoAField(const QString& context) {
    QLineEdit* edit = field(core::kAllFields[below(core::kAllFields.size())]);
    clickAt(edit);
    if (!focusedAfterClick(edit, context)) return false;
    if (chance(60)) QTest::keyClick(form_->windowHandle(), Qt::Key_A, Qt::ControlModifier);  // typing replaces all
    for (QChar c : randomText()) {
        typeCharacter(c);
        ++keys_;
    }
    return true;
}

QString MonkeyTest::randomText() {
    auto digits = [this](const QString& set, std::size_t most) {
        QString text;
        for (std::size_t i = 0, n = 1 + below(most); i < n; ++i) text += set[qsizetype(below(set.size()))];
        return text;
    };
    if (chance(40)) return digits(kDigits + kOthers, chance(10) ? 40 : 8);  // anything
    // Something like a number, as a user types one.
    const QString sign = chance(30) ? QStringLiteral("-") : QString();
    switch (below(6)) {
        case 0: return sign + QStringLiteral("&H") + digits(QStringLiteral("0123456789ABCDEFabcdef"), 8);
        case 1: return sign + QStringLiteral("&O") + digits(QStringLiteral("01234567"), 8);
        case 2: return digits(QStringLiteral("0123456789ABCDEF"), 6);  // for Hex-Dec and Oct-Dec
        default: {
            QString text = sign + digits(kDigits, chance(10) ? 20 : 4);
            if (chance(40)) text += (chance(50) ? QStringLiteral(",") : QStringLiteral(".")) + digits(kDigits, 4);
            if (chance(20)) text += QStringLiteral("E") + (chance(50) ? QStringLiteral("-") : QString()) + digits(kDigits, 3);
            if (chance(10)) text.insert(qsizetype(below(std::size_t(text.size()) + 1)), QLatin1Char(' '));
            return text;
        }
    }
}

bool MonkeyTest::editAField(const QString& context) {
    QLineEdit* edit = field(core::kAllFields[below(core::kAllFields.size())]);
    clickAt(edit);
    if (!focusedAfterClick(edit, context)) return false;
    static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
    const std::size_t count = 1 + below(4);
    for (std::size_t i = 0; i < count; ++i) {
        if (chance(15)) {
            QTest::keyClick(form_->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(form_->windowHandle(), Qt::Key_Backspace);  // empties the field
        } else {
            QTest::keyClick(form_->windowHandle(), keys[below(std::size(keys))]);
        }
        ++keys_;
    }
    return true;
}

bool MonkeyTest::clickAButton(const QString& context) {
    // Any command but the one that leaves.
    static const std::vector<const core::CommandRow*> commands =
        testing_support::commandsOfKind({core::CommandKind::Computing, core::CommandKind::Clear});
    const core::CommandRow& row = *commands[below(commands.size())];
    QPushButton* button = testing_support::buttonCaptioned(*form_, window::toQString(row.caption));
    [&] { QVERIFY2(button, qPrintable(context)); }();
    if (QTest::currentTestFailed()) return false;

    const std::array<QString, 5> before = texts();
    const EngineOutcome expected = runOnEngine(row, before);
    clickAt(button);
    ++clicks_;
    const QList<SeenBox> seen = answerer_->take();
    const std::array<QString, 5> after = texts();

    auto show = [](const std::array<QString, 5>& all) {
        QStringList parts;
        for (core::Field f : core::kAllFields) parts << QStringLiteral("%1=\"%2\"").arg(name(f), all[static_cast<std::size_t>(f)]);
        return parts.join(QLatin1Char(' '));
    };
    const QString where = QStringLiteral("%1, %2 on %3").arg(context, window::toQString(row.caption), show(before));

    [&] {
        QVERIFY2(form_->isVisible(), qPrintable(where + QStringLiteral(": the window went away")));
        for (core::Field f : core::kAllFields) {
            const auto i = static_cast<std::size_t>(f);
            QVERIFY2(after[i] == window::toQString(expected.texts[f]),
                     qPrintable(QStringLiteral("%1: %2 is \"%3\", the engine gives \"%4\"")
                                    .arg(where, name(f), after[i], window::toQString(expected.texts[f]))));
        }
        if (expected.error) {
            QVERIFY2(seen.size() == 1, qPrintable(where + QStringLiteral(": the engine raises error %1, the window showed %2 boxes")
                                                             .arg(int(expected.error->number())).arg(seen.size())));
            QVERIFY2(seen[0].isMessageBox && seen[0].icon == QMessageBox::Critical && seen[0].text.contains(window::toQString(expected.error->text())) &&
                         seen[0].text.contains(QString::number(int(expected.error->number()))),
                     qPrintable(where + QStringLiteral(": the box \"%1\" is not that of error %2").arg(seen[0].text).arg(int(expected.error->number()))));
        } else if (!expected.messages.empty()) {
            QVERIFY2(std::size_t(seen.size()) == expected.messages.size(), qPrintable(where + QStringLiteral(": %1 boxes, the engine shows %2").arg(seen.size()).arg(expected.messages.size())));
            for (qsizetype i = 0; i < seen.size(); ++i) {
                const testing_support::MessageCall& message = expected.messages[std::size_t(i)];
                QVERIFY2(seen[i].text == window::toQString(message.prompt), qPrintable(where + QStringLiteral(": the box says \"%1\"").arg(seen[i].text)));
                QVERIFY2(seen[i].title == window::toQString(message.title.value_or(std::u16string(core::kApplicationTitle))),
                         qPrintable(where + QStringLiteral(": the box's title is \"%1\"").arg(seen[i].title)));
            }
        } else {
            QVERIFY2(seen.empty(), qPrintable(where + QStringLiteral(": a box \"%1\" that the engine does not show").arg(seen.empty() ? QString() : seen[0].text)));
        }
    }();
    if (!seen.empty() && !QTest::currentTestFailed()) {
        // A window manager gives the activation back to the window when its
        // box closes; the offscreen platform has none, so the monkey does it.
        form_->activateWindow();
        [&] { QVERIFY2(QTest::qWaitForWindowActive(form_.get()), qPrintable(where + QStringLiteral(": the window is not active after its box"))); }();
    }
    boxes_ += int(seen.size());
    if (expected.error) ++errors_;
    if (after[2] != before[2]) ++results_;
    return !QTest::currentTestFailed();
}

void MonkeyTest::randomRunMatchesTheEngine() {
    const std::uint64_t seed = environmentNumber("ZORVANDIK_MONKEY_SEED", kDefaultSeed);
    const int events = int(environmentNumber("ZORVANDIK_MONKEY_EVENTS", kDefaultEvents));
    QVERIFY2(events >= kLeastEvents, "ZORVANDIK_MONKEY_EVENTS must be at least 2000");
    qInfo("monkey: seed %llu, %d events (repeat with ZORVANDIK_MONKEY_SEED=%llu)", qulonglong(seed), events, qulonglong(seed));
    random_.seed(seed);
    previousHandler = qInstallMessageHandler(dropSizeHintWarnings);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });

    form_ = std::make_unique<window::Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    answerer_ = std::make_unique<BoxAnswerer>([this](std::size_t n) { return below(n); });

    for (int event = 0; event < events; ++event) {
        const QString context = QStringLiteral("seed %1, event %2").arg(seed).arg(event);
        const std::size_t kind = below(100);
        const bool ok = kind < 45 ? typeIntoAField(context) : kind < 55 ? editAField(context) : clickAButton(context);
        if (!ok) return;
        // Keystrokes open no box: anything seen now was not a command's.
        const QList<SeenBox> stray = answerer_->take();
        QVERIFY2(stray.empty(), qPrintable(context + QStringLiteral(": a box \"%1\" opened without a click").arg(stray.empty() ? QString() : stray[0].text)));
    }
    qInfo("monkey: %d keys, %d clicks, %d new results in Text3, %d boxes, %d of them run-time errors", keys_, clicks_, results_, boxes_, errors_);
    QVERIFY(clicks_ > events / 3);
    QVERIFY(results_ > 0 && boxes_ > 0 && errors_ > 0);

    // Still running, nothing open: the event loop goes on until told to stop.
    answerer_.reset();
    QVERIFY(form_->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QVERIFY2(widget == form_.get() || !widget->isVisible(), qPrintable(QStringLiteral("still open: ") + widget->windowTitle()));
    }
    QTimer::singleShot(100, qApp, [] { QCoreApplication::exit(kStillRunning); });
    QCOMPARE(QCoreApplication::exec(), kStillRunning);
    QVERIFY(form_->isVisible());
    form_.reset();
}

int main(int argc, char* argv[]) {
    // QT_QPA_PLATFORM=xcb to watch the monkey.
    return testing_support::runWindowTests<MonkeyTest>(argc, argv);
}

#include "monkey_test.moc"
