/*
 * Drives a real window through the event loop and watches what it does meanwhile. runInEventLoop
 * queues an action and starts the loop; while the action sits in a modal box's own loop,
 * BoxAnswerer's timer keeps firing there, so poll can record the box and press a button.
 * WindowTestCase wraps each test function in a new form and a message handler, which collects
 * warnings in a file-wide list because a plain function pointer can hold no state.
 */
#include "support/window_driving.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>

#include "app/process_set_up.h"

namespace testing_support {
namespace {

// Qt's warnings about what it tells assistive technology (categories
// qt.accessibility.*), heard while a test function runs; each fails it.
QtMessageHandler passOnMessage = nullptr;
QStringList accessibilityWarnings;

// The category may be null, so it is tested before it is compared. Every message is passed on, the
// collected ones too, so the test's usual output stays complete.
void noteAccessibilityWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && context.category &&
        QLatin1StringView(context.category).startsWith(QLatin1StringView("qt.accessibility")))
        accessibilityWarnings << QStringLiteral("%1: %2").arg(QLatin1StringView(context.category), message);
    passOnMessage(type, context, message);
}

}  // namespace

void setUpProcessForWindow() {
    // The platform is chosen when the QApplication is constructed, so the variable must be set
    // before that. A variable set to nothing counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app::setUpProcess();
    // The window is made right after the application: its fonts then find the
    // configuration read. (Reading it beside the application's making has a
    // test of its own, tests/app/process_set_up_test.cpp.)
    app::awaitFontConfiguration();
}

QPushButton* buttonCaptioned(const QWidget& window, const QString& caption) {
    QString shown = caption;
    // A single & would mark an access key: the caption "A&B" is stored as "A&&B".
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));  // as a button without access keys holds it
    for (QPushButton* button : window.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->text() == shown) return button;
    }
    return nullptr;
}

QWidget* findControl(const QWidget& window, const QString& key) {
    if (QPushButton* button = buttonCaptioned(window, key)) return button;
    auto* other = window.findChild<QWidget*>(key, Qt::FindDirectChildrenOnly);
    // Without this a push button could also be found by its object name.
    return qobject_cast<QPushButton*>(other) ? nullptr : other;  // a button goes by its caption alone
}

// Undoes the doubling that buttonCaptioned applies, so a button's key can be handed back to
// findControl.
QString controlKey(const QWidget& control) {
    if (auto* button = qobject_cast<const QPushButton*>(&control)) return button->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    return control.objectName();
}

int runInEventLoop(const QWidget& window, const std::function<void()>& action) {
    // Runs only once exec below is processing events, so both references stay valid for the
    // action. If the window is hidden afterwards, no exit code is set here and the loop ends by
    // the program's own quitting.
    QTimer::singleShot(0, qApp, [&window, &action] {
        action();
        if (window.isVisible()) QCoreApplication::exit(kStillRunning);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kTimedOut); });
    // The guard fires only where events are processed, for instance in a modal loop that nobody
    // closes; an action that blocks without a loop is not interrupted.
    guard.start(20000);
    return QCoreApplication::exec();
}

BoxAnswerer::BoxAnswerer(QStringList answers)
    : choose_([answers = std::move(answers)](const QList<QAbstractButton*>& buttons, qsizetype boxNumber) {
          // With one answer given, box 0 gets it and box 1 gets a null string, which matches no
          // captioned button, so nothing is chosen.
          const QString answer = boxNumber < answers.size() ? answers[boxNumber] : QString();
          QAbstractButton* chosen = nullptr;
          for (QAbstractButton* button : buttons) {
              if (button->text() == answer) chosen = button;
          }
          return chosen;
      }) {
    // The timer is both sender and member, so the connection cannot outlive the object that the
    // lambda points to.
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(1);
}

BoxAnswerer::BoxAnswerer(std::function<std::size_t(std::size_t)> choose)
    : choose_([choose = std::move(choose)](const QList<QAbstractButton*>& buttons, qsizetype) {
          // choose must return an index below the count it is given; poll has already turned away
          // boxes without buttons.
          return buttons[static_cast<qsizetype>(choose(static_cast<std::size_t>(buttons.size())))];
      }) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(1);
}

void BoxAnswerer::poll() {
    // A QPointer, since handling the box may delete it; the pointer then reads as null.
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    // Closed whatever happens below, so that a failed check never leaves a
    // modal loop running.
    struct CloseAtEnd {
        QPointer<QWidget> widget;
        // Runs on every way out of poll, including the return hidden in QFAIL. After a click that
        // closed the box it finds nothing visible and does nothing.
        ~CloseAtEnd() {
            if (!widget || !widget->isVisible()) return;
            if (auto* dialog = qobject_cast<QDialog*>(widget.data())) dialog->done(0);
            else widget->close();
        }
    } closeAtEnd{modal};

    auto* box = qobject_cast<QMessageBox*>(modal.data());
    if (!box) {
        seen_ << SeenBox{{}, modal->windowTitle(), QMessageBox::NoIcon, {}, false, {}, false};
        QFAIL(qPrintable(QStringLiteral("a modal window that is no message box: ") + modal->windowTitle()));
    }
    SeenBox seen{box->text(), box->windowTitle(), box->icon(), {}, false, {}, true};
    // Looked up by the object name that Qt gives the label; without such a label iconName stays
    // empty.
    if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) seen.iconName = icon->accessibleName();
    const QList<QAbstractButton*> buttons = box->buttons();
    for (QAbstractButton* button : buttons) seen.buttons << button->text();
    // Sorts only the recorded captions; choose_ still gets the buttons in the box's order.
    seen.buttons.sort();
    if (buttons.isEmpty()) {
        seen_ << seen;
        QFAIL(qPrintable(QStringLiteral("a box without a button: ") + box->text()));
    }
    // The number of boxes recorded so far is this box's index, so take() also starts the list of
    // answers from its first entry again.
    QAbstractButton* chosen = choose_(buttons, seen_.size());
    seen.answered = chosen != nullptr;
    // Recorded before the click, so the entry exists whatever the click sets off.
    seen_ << seen;
    if (chosen) chosen->click();
}

void WindowTestCase::init() {
    accessibilityWarnings.clear();
    // Installed before the form is made, so warnings from its construction count too.
    passOnMessage = qInstallMessageHandler(noteAccessibilityWarning);  // after QTest's own, which it passes on to
    form_ = std::make_unique<window::Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void WindowTestCase::cleanup() {
    // The form goes first, while the handler still listens to its destruction. The check comes
    // last because a failing QVERIFY2 returns at once and would leave the handler installed.
    form_.reset();
    qInstallMessageHandler(passOnMessage);
    QVERIFY2(accessibilityWarnings.isEmpty(), qPrintable(accessibilityWarnings.join(u'\n')));
}


void WindowTestCase::click(QWidget* control) {
    // geometry() is relative to the parent, so this point is right only for a direct child of the
    // window: a 30 by 10 control at 10,20 is clicked at 24,24.
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, control->geometry().center());
}

}  // namespace testing_support
