// Driving the real window from a test as a user does: the offscreen platform
// unless the caller chose one, a fresh window for each test function, clicks
// run inside the application's event loop, and the message boxes that open
// meanwhile answered from that loop. The window tests, the monkey test and the
// window benchmark share it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "window/form1.h"

namespace testing_support {

// The event loop's exit code when an action left the window open, and when
// an action did not end within the guard's time.
inline constexpr int kStillRunning = 77;
inline constexpr int kTimedOut = 78;

// Before the QApplication is made: what the program sets up then
// (app::setUpProcess, the font configuration read by the time it returns),
// and Qt's offscreen platform unless the caller set QT_QPA_PLATFORM (xcb, to
// watch a run).
void setUpProcessForWindow();

// The main of a Qt Test program that drives the window: offscreen unless chosen.
template <typename Test>
int runWindowTests(int argc, char* argv[]) {
    setUpProcessForWindow();
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// The window's button that shows this caption ("X+Y", "До свидания!"), or
// nullptr: a user finds a button by what it says.
QPushButton* buttonCaptioned(const QWidget& window, const QString& caption);

// A control of the window as a user tells it: a button by its caption alone,
// any other by its object name ("Text1", "Image1"); nullptr when there is none.
QWidget* findControl(const QWidget& window, const QString& key);
// What tells the control so: a button's caption, any other's object name.
QString controlKey(const QWidget& control);

// Runs the action inside the application's event loop, as the program runs
// its clicks, and gives the loop's exit code: 0 when the window ended the
// program (it is hidden then), kStillRunning when it goes on, kTimedOut when
// the action has not come back after 20 seconds.
int runInEventLoop(const QWidget& window, const std::function<void()>& action);

// A modal window as the user saw it.
struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // captions, sorted
    bool answered = false;
    QString iconName;     // what a screen reader calls its icon
    bool isMessageBox = true;
};

// Answers the modal windows that open while it lives, from the event loop. It
// records what it sees and closes every one, also one it cannot answer as
// asked, so that a wrong box fails the checks afterwards instead of leaving a
// modal loop open. Every modal window must be a message box with buttons; any
// other fails the running test at once.
class BoxAnswerer {
public:
    // One answer (a button's caption) per box in turn; a box without that
    // button, or beyond the answers, is closed unanswered.
    explicit BoxAnswerer(QStringList answers = {});
    // The button that choose(number of buttons) picks, in the box's order.
    explicit BoxAnswerer(std::function<std::size_t(std::size_t)> choose);

    // Every box seen so far; take() also forgets them.
    const QList<SeenBox>& seen() const { return seen_; }
    QList<SeenBox> take() { return std::exchange(seen_, {}); }

private:
    void poll();

    std::function<QAbstractButton*(const QList<QAbstractButton*>&, qsizetype boxNumber)> choose_;
    QList<SeenBox> seen_;
    QTimer timer_;
};

// A fresh window for each test function, shown and active, with the means to
// reach and work its controls.
class WindowTestCase : public QObject {
    Q_OBJECT

protected Q_SLOTS:
    void init();
    void cleanup();

protected:
    // A control as a user tells it, of the kind asked for: a button by its
    // caption ("X+Y"), any other by its object name ("Text1", "Image1"). The
    // test stops when there is none.
    template <typename T = QWidget>
    T* control(const QString& key) {
        T* widget = qobject_cast<T*>(findControl(*form_, key));
        if (!widget) qFatal("no control %s of the expected kind", qPrintable(key));
        return widget;
    }
    QLineEdit* field(const QString& name) { return control<QLineEdit>(name); }
    // Clicks the control's middle through the window, as the mouse does.
    void click(QWidget* control);
    void click(const QString& key) { click(control(key)); }
    int runInEventLoop(const std::function<void()>& action) { return testing_support::runInEventLoop(*form_, action); }

    std::unique_ptr<window::Form1> form_;
};

}  // namespace testing_support
