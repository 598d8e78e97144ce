// The window from the keyboard: the focus at start and the Tab chain, Space
// and Enter on the focused button, Enter in a text box.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "support/window_driving.h"

using testing_support::BoxAnswerer;
using testing_support::kStillRunning;

// Presses keys in the calculator window and checks where the focus goes, which command runs and
// what the fields hold. Two of the tests press the key inside runInEventLoop and compare its
// return value: 0 for a program that has ended, kStillRunning for one that goes on. A BoxAnswerer
// built before the loop records the message boxes met on the way. Keys meant for the focused
// control go to the window handle, so the application's own focus routing is tested too; the undo
// test sends its keys straight to the X field.
class KeyboardTest : public testing_support::WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void tabChainAndInitialFocus();
    void spaceAtStartRunsTheExitCommand();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void undoKeepsWhatIsTypedAndNoHugePaste();
};

// The array holds control names in Tab order and ends with the name it starts with, so 23 entries
// make 22 presses and the last press proves that the chain closes.
void KeyboardTest::tabChainAndInitialFocus() {
    const char* const chain[] = {"До свидания!", "Text1",     "Text2",     "Text3",     "X+Y", "sqr",
                                 "X-Y", "X/Y",  "X*Y",  "Sin",  "Cos", "tg",
                                 "1/X", "очистить", "Text4",    "n!", "Oct-Dec", "Hex-Dec",
                                 "Dec-Oct", "Dec-Hex", "Text5",    "e^x", "До свидания!"};
    QCOMPARE(QApplication::focusWidget(), control(chain[0]));
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        // Each press starts from where the one before left the focus, so the test stops at the
        // first wrong step instead of reporting everything after it.
        QTest::keyClick(form_->windowHandle(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == control(chain[i]),
                 qPrintable(QStringLiteral("Tab number %1 should reach %2, reached %3")
                                .arg(i)
                                .arg(QString::fromUtf8(chain[i]),
                                     QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                 : QStringLiteral("nothing"))));
    }
}

// Nothing sets the focus before the key, so Space reaches whatever control has it at start. The
// program ends with 0 although the answer is "Нет".
void KeyboardTest::spaceAtStartRunsTheExitCommand() {
    BoxAnswerer answerer({QStringLiteral("Нет")});
    const int code = runInEventLoop([this] { QTest::keyClick(form_->windowHandle(), Qt::Key_Space); });
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen()[0].text, QStringLiteral("Вы покидаете меня?:-("));
    QCOMPARE(code, 0);
}

// Qt Test runs the slot of the same name without _data once per row. An empty result means that
// Text3 must stay empty.
void KeyboardTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("result");
    QTest::newRow("Enter on X+Y") << QStringLiteral("X+Y") << int(Qt::Key_Return) << int(Qt::NoModifier)
                                  << QStringLiteral("7");
    // Qt tells the two Enter keys apart: Key_Return is the main one, Key_Enter the keypad's, which
    // arrives with KeypadModifier set.
    QTest::newRow("keypad Enter on X+Y") << QStringLiteral("X+Y") << int(Qt::Key_Enter)
                                         << int(Qt::KeypadModifier) << QStringLiteral("7");
    QTest::newRow("Enter on X*Y") << QStringLiteral("X*Y") << int(Qt::Key_Return) << int(Qt::NoModifier)
                                  << QStringLiteral("12");
    QTest::newRow("Enter in X: no button pressed") << QStringLiteral("Text1") << int(Qt::Key_Return)
                                                    << int(Qt::NoModifier) << QString();
    QTest::newRow("Ctrl+Enter on X+Y: nothing") << QStringLiteral("X+Y") << int(Qt::Key_Return)
                                                 << int(Qt::ControlModifier) << QString();
}

void KeyboardTest::enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, result);

    field("Text1")->setText(QStringLiteral("4"));
    field("Text2")->setText(QStringLiteral("3"));
    QWidget* focused = control(focus);
    // The key goes to the window, not to this control, so the focus has to be in place and checked
    // before the loop starts.
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);

    BoxAnswerer answerer;
    const int code = runInEventLoop([&] {
        QTest::keyClick(form_->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    QCOMPARE(code, kStillRunning);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(field("Text3")->text(), result);
    QCOMPARE(field("Text1")->text(), QStringLiteral("4"));
    QCOMPARE(QApplication::focusWidget(), focused);  // the focus stays where it was
}

// Ctrl+Z takes back what was typed, as ever; a paste beyond the undo budget
// is kept exactly but leaves no history (which cost some 30 bytes a character
// and was never given back), and what is typed after it is undoable again.
void KeyboardTest::undoKeepsWhatIsTypedAndNoHugePaste() {
    QLineEdit* x = field("Text1");
    x->setFocus();
    QTest::keyClicks(x, QStringLiteral("12,5"));
    // The four characters were typed one by one, yet a single undo must empty the field.
    QTest::keyClick(x, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(x->text(), QString());
    QTest::keyClick(x, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(x->text(), QStringLiteral("12,5"));

    QString huge;
    // A piece is 6 units: four single ones and an emoji that takes a surrogate pair. QLineEdit's
    // default maximum length of 32767 would cut such a text, so the comparisons below also need a
    // field with a higher limit.
    for (int i = 0; i < 30'000; ++i) huge += QStringLiteral("7 жд😀");  // 180,000 UTF-16 units
    QGuiApplication::clipboard()->setText(huge);
    // What was typed has a history for the paste to drop.
    QCOMPARE(x->text(), QStringLiteral("12,5"));
    QVERIFY(x->isUndoAvailable());
    // The first round replaces the typed text, the later two replace the huge text itself.
    for (int paste = 0; paste < 3; ++paste) {
        x->selectAll();
        QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(x->text(), huge);
        QVERIFY2(!x->isUndoAvailable(), "a paste beyond the budget left an undo history");
    }
    QTest::keyClick(x, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(x->text(), huge);

    // The paste left the cursor at the end, so the 9 is appended, and one undo must remove it
    // alone.
    QTest::keyClicks(x, QStringLiteral("9"));
    QCOMPARE(x->text(), huge + QStringLiteral("9"));
    QTest::keyClick(x, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(x->text(), huge);

    // Small pastes over a small text stay undoable.
    x->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("&HFF"));
    QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(x, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(x->text(), QString());
}

int main(int argc, char* argv[]) { return testing_support::runWindowTests<KeyboardTest>(argc, argv); }

#include "keyboard_test.moc"
