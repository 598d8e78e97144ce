// Each button runs its own command, and the boxes the commands show: the
// warnings, the questions on leaving and the run-time errors, answered as a user
// answers them. A click on the picture does nothing.
#include <optional>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "window/qt_text.h"

#include "support/window_driving.h"

using testing_support::BoxAnswerer;
using testing_support::kStillRunning;
using testing_support::SeenBox;

namespace {

// A failed QCOMPARE or QVERIFY here returns from this helper only: the failure is recorded, but
// the calling test runs on to its next line. Callers therefore check the number of boxes
// themselves before they index into seen().
void compareBox(const SeenBox& seen, const QString& text, const QString& title, QMessageBox::Icon icon,
                const QStringList& buttons) {
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.buttons, buttons);
    QVERIFY(seen.answered);
    // The enumerators serve as indices: Warning is 2, Critical 3 and Question 4, so a question box
    // must carry the name at index 4, "Вопрос". The order of this array has to follow the
    // enumeration.
    const QString iconNames[] = {{}, {}, QStringLiteral("Предупреждение"), QStringLiteral("Ошибка"), QStringLiteral("Вопрос")};
    QCOMPARE(seen.iconName, iconNames[int(icon)]);  // indexed by QMessageBox::Icon: none, information, warning, …
}


}  // namespace

// The slots drive the window through the helpers of the base class: fields are filled, a click
// runs inside runInEventLoop, and a BoxAnswerer records and answers the boxes meanwhile. Qt Test
// pairs a slot with the one of the same name plus _data and runs it once for each row, so the two
// names must change together.
class RoutingAndBoxesTest : public testing_support::WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void routing_data();
    void routing();
    void exitCommandEndsTheProgram_data();
    void exitCommandEndsTheProgram();
    void closingTheWindowEndsWithoutQuestion();
    void windowGoneWithAClickEndsTheProgram_data();
    void windowGoneWithAClickEndsTheProgram();
    void runTimeErrorShowsABoxAndTheWindowGoesOn_data();
    void runTimeErrorShowsABoxAndTheWindowGoesOn();
    void clickOnThePictureDoesNothing();
};

void RoutingAndBoxesTest::routing_data() {
    // Rows are filled by position, so the order and the types of these columns must match the <<
    // chains in the two lambdas below; routing() fetches the values by name.
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");     // Text3 after the click, when no box shows
    QTest::addColumn<QString>("boxText");    // the box the click shows, if any
    QTest::addColumn<QString>("boxTitle");
    // Held as an int, which needs no metatype of its own; routing() casts it back to
    // QMessageBox::Icon.
    QTest::addColumn<int>("boxIcon");
    QTest::addColumn<QStringList>("boxButtons");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ends");

    const QString none;
    const QStringList ok{QStringLiteral("ОК")};
    const QString title = QStringLiteral("Зорвандик");
    const QString division = QStringLiteral("Двоечник!!!На ноль делить нельзя!");
    const QString gross = QStringLiteral("Грубая ошибка");
    // A row for a click that shows no box: the box columns stay empty, and routing() takes the
    // empty boxText as the sign that no box may appear. The button goes through fromUtf8 because
    // some captions are Cyrillic, while the operands are plain digits.
    auto result = [&](const char* tag, const char* x, const char* y, const char* button, const char16_t* text) {
        QTest::newRow(tag) << QString::fromLatin1(x) << QString::fromLatin1(y) << QString::fromUtf8(button)
                           << window::toQString(text) << none << none << 0 << QStringList() << none << false;
    };
    // With X 10 and Y 4 every command gives a result of its own.
    result("X+Y", "10", "4", "X+Y", u"14");
    result("X-Y", "10", "4", "X-Y", u"6");
    result("X*Y", "10", "4", "X*Y", u"40");
    result("X/Y", "10", "4", "X/Y", u"2.5");
    result("1/X", "10", "4", "1/X", u"0.1");
    // Fractions are expected with at most 15 significant digits and no trailing zeros: sin 10 =
    // -0.5440211108893698 rounds to -0.544021110889370 and is written -0.54402111088937.
    result("sqr", "10", "4", "sqr", u"3.16227766016838");
    result("Sin", "10", "4", "Sin", u"-0.54402111088937");
    result("Cos", "10", "4", "Cos", u"-0.839071529076452");
    result("tg", "10", "4", "tg", u"0.648360827459087");
    result("e^x", "10", "4", "e^x", u"20589.1132094649");
    result("n!", "10", "4", "n!", u"3628800");
    // The same "10" tells the four conversions apart: decimal 10 is A in hexadecimal and 12 in
    // octal, while hexadecimal 10 is 16 and octal 10 is 8 in decimal.
    result("Dec-Hex", "10", "4", "Dec-Hex", u"A");
    result("Dec-Oct", "10", "4", "Dec-Oct", u"12");
    result("Hex-Dec", "10", "4", "Hex-Dec", u"16");
    result("Oct-Dec", "10", "4", "Oct-Dec", u"8");
    result("очистить", "10", "4", "очистить", u"");

    // A row for a click that shows one box. The result column is left empty because routing() does
    // not read it here: it expects Text3 to keep its earlier text instead.
    auto box = [&](const char* tag, const char* x, const char* y, const char* button, const QString& text,
                   const QString& boxTitle, QMessageBox::Icon icon, const QStringList& buttons, const QString& answer,
                   bool ends) {
        QTest::newRow(tag) << QString::fromLatin1(x) << QString::fromLatin1(y) << QString::fromUtf8(button)
                           << none << text << boxTitle << int(icon) << buttons << answer << ends;
    };
    box("X/Y by zero", "10", "0", "X/Y", division, gross, QMessageBox::Warning, ok, ok[0], false);
    box("1/X of zero", "0", "4", "1/X", division, gross, QMessageBox::Warning, ok, ok[0], false);
    box("sqr of a negative", "-4", "4", "sqr", QStringLiteral("Корней нет!"), title, QMessageBox::NoIcon, ok,
        ok[0], false);
    // Answered with "Нет" since "Да" brings a second box, and routing() expects exactly one. The
    // path through "Да" is covered by exitCommandEndsTheProgram().
    box("До свидания!", "10", "4", "До свидания!", QStringLiteral("Вы покидаете меня?:-("), QStringLiteral("Выход"),
        QMessageBox::Question, {QStringLiteral("Да"), QStringLiteral("Нет")}, QStringLiteral("Нет"), true);
}

void RoutingAndBoxesTest::routing() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, button);
    QFETCH(QString, result);
    QFETCH(QString, boxText);
    QFETCH(QString, boxTitle);
    QFETCH(int, boxIcon);
    QFETCH(QStringList, boxButtons);
    QFETCH(QString, answer);
    QFETCH(bool, ends);

    // Differs from the result in every row, so a command that leaves Text3 alone can be told from
    // one that writes to it.
    const QString before = QStringLiteral("прежний результат");
    field("Text1")->setText(x);
    field("Text2")->setText(y);
    field("Text3")->setText(before);

    // Must exist before the click, because the box comes up and has to be answered while
    // runInEventLoop is still running.
    BoxAnswerer answerer({answer});
    const int code = runInEventLoop([&] { click(button); });
    // The exit status tells whether the program ended: 0 for the row that leaves, kStillRunning
    // for the others.
    QCOMPARE(code, ends ? 0 : kStillRunning);

    if (boxText.isEmpty()) {
        QVERIFY(answerer.seen().isEmpty());
        QCOMPARE(field("Text3")->text(), result);
    } else {
        // The count comes first: on a mismatch QCOMPARE leaves the test, so the index below is not
        // reached with an empty list.
        QCOMPARE(answerer.seen().size(), 1);
        compareBox(answerer.seen()[0], boxText, boxTitle, QMessageBox::Icon(boxIcon), boxButtons);
        QCOMPARE(field("Text3")->text(), before);
    }
    // Only "очистить" may touch the operands; after the other commands both fields must still hold
    // what was typed.
    const bool clears = button == QStringLiteral("очистить");
    QCOMPARE(field("Text1")->text(), clears ? QString() : x);
    QCOMPARE(field("Text2")->text(), clears ? QString() : y);
    // Text4 and Text5 hold headings, which have to survive each command, clearing included.
    QCOMPARE(field("Text4")->text(), QStringLiteral("тригонометрические функции"));
    QCOMPARE(field("Text5")->text(), QStringLiteral("перевод чисел"));
}

void RoutingAndBoxesTest::exitCommandEndsTheProgram_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("boxes");
    QTest::newRow("Yes: farewell, then the end") << QStringLiteral("Да") << 2;
    QTest::newRow("No: the end at once") << QStringLiteral("Нет") << 1;
}

void RoutingAndBoxesTest::exitCommandEndsTheProgram() {
    QFETCH(QString, answer);
    QFETCH(int, boxes);

    // Both answers are supplied in either row; after "Нет" only one box is expected, so the second
    // answer stays unused.
    BoxAnswerer answerer({answer, QStringLiteral("ОК")});
    const int code = runInEventLoop([this] { click("До свидания!"); });
    QCOMPARE(code, 0);
    QVERIFY(form_->isHidden());

    QCOMPARE(answerer.seen().size(), boxes);
    compareBox(answerer.seen()[0], QStringLiteral("Вы покидаете меня?:-("), QStringLiteral("Выход"),
               QMessageBox::Question, {QStringLiteral("Да"), QStringLiteral("Нет")});
    if (boxes == 2) {
        compareBox(answerer.seen()[1], QStringLiteral("До скорой встречи!"), QStringLiteral("Зорвандик"),
                   QMessageBox::NoIcon, {QStringLiteral("ОК")});
    }
    // qWait keeps handling events for 50 ms, so a late event that showed the window again would
    // take effect before the check.
    QTest::qWait(50);
    QVERIFY(form_->isHidden());  // and it does not come back
}

void RoutingAndBoxesTest::closingTheWindowEndsWithoutQuestion() {
    BoxAnswerer answerer;
    // Closed through the QWindow, the level at which the window system's close request arrives,
    // and not through the form's own close().
    const int code = runInEventLoop([this] { form_->windowHandle()->close(); });
    QCOMPARE(code, 0);
    QVERIFY(answerer.seen().isEmpty());
    QVERIFY(form_->isHidden());
}

void RoutingAndBoxesTest::windowGoneWithAClickEndsTheProgram_data() {
    QTest::addColumn<bool>("close");      // closed through the frame, or hidden by a program
    QTest::addColumn<bool>("goneFirst");  // the window goes before the click, or after it
    QTest::addColumn<int>("boxes");
    QTest::newRow("closed, then a click: the click runs nothing") << true << true << 0;
    QTest::newRow("a click, then closed: its box is answered first") << true << false << 1;
    QTest::newRow("hidden, then a click") << false << true << 0;
    QTest::newRow("a click, then hidden") << false << false << 1;
}

// The window goes and a click on "X/Y" with Y empty, which warns in a box,
// come in one batch of events, in either order: the program ends with status
// 0 once what is under way is done, and no box stays without the window.
void RoutingAndBoxesTest::windowGoneWithAClickEndsTheProgram() {
    QFETCH(bool, close);
    QFETCH(bool, goneFirst);
    QFETCH(int, boxes);

    // Text2 and Text3 are not set here: the test relies on both being empty at the start. The
    // empty Y counts as zero in the division, which gives the warning.
    field("Text1")->setText(QStringLiteral("1"));
    QWindow* window = form_->windowHandle();
    // geometry() is relative to the button's parent, so this centre is a point of the window only
    // as long as that parent's origin is the window's own.
    const QPointF at = control("X/Y")->geometry().center();
    // Posted, not sent, so that nothing happens until the batch is delivered. The event queue
    // takes ownership of the events, hence the plain new. The last button argument is the state
    // after the event: left held after the press, none after the release.
    const auto postClick = [&] {
        QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, at, form_->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, at, form_->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::NoButton, {}));
    };
    // Both ways go through the same queue of posted events as the click, which keeps the order of
    // the calls. A direct hide() would act at once, ahead of a click posted earlier.
    const auto postGoing = [&] {
        if (close) QCoreApplication::postEvent(window, new QCloseEvent);
        else QMetaObject::invokeMethod(form_.get(), &QWidget::hide, Qt::QueuedConnection);
    };
    bool boxWithoutWindow = false;
    QTimer watch;  // looks at the screen while the batch is handled
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Counts only in the rows that expect no box. In the others the box may outlast the window
        // until it is answered.
        if (QApplication::activeModalWidget() != nullptr && form_->isHidden() && boxes == 0) boxWithoutWindow = true;
    });
    watch.start(1);

    // The box answered as a user answers it, after it has been up a while:
    // answered at once, it could be gone before what would close it
    // unanswered (Qt's own quit as the window closes behind it) came round.
    std::optional<BoxAnswerer> answerer;
    QTimer answerLater;
    answerLater.setSingleShot(true);
    // Boxes are answered only from the moment the BoxAnswerer is constructed, so building it in
    // the optional here is what delays the answer by 100 ms.
    QObject::connect(&answerLater, &QTimer::timeout, [&] { answerer.emplace(QStringList{QStringLiteral("ОК")}); });
    answerLater.start(100);

    const int code = runInEventLoop([&] {
        if (goneFirst) { postGoing(); postClick(); }
        else { postClick(); postGoing(); }
        QCoreApplication::sendPostedEvents();  // the batch, in its order
    });
    QCOMPARE(code, 0);
    QVERIFY(form_->isHidden());
    QVERIFY(!boxWithoutWindow);
    // If the loop ends before the 100 ms are over, no answerer was made, and that counts as no box
    // seen.
    const QList<SeenBox> seen = answerer ? answerer->seen() : QList<SeenBox>();
    QCOMPARE(seen.size(), boxes);
    if (boxes == 1) QCOMPARE(seen[0].text, QStringLiteral("Двоечник!!!На ноль делить нельзя!"));
    QCOMPARE(field("Text3")->text(), QString());
}

void RoutingAndBoxesTest::runTimeErrorShowsABoxAndTheWindowGoesOn_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("X+Y of a word") << QStringLiteral("abc") << QStringLiteral("X+Y")
                                   << QStringLiteral("Ошибка выполнения 13:\n\nНесоответствие типов: в поле не число");
    // 170! is about 7.26e306 and still fits a double; 171! is about 1.24e309, beyond the largest
    // double of about 1.8e308, so 171 is the smallest whole number that overflows.
    QTest::newRow("171!") << QStringLiteral("171") << QStringLiteral("n!")
                          << QStringLiteral("Ошибка выполнения 6:\n\nПереполнение");
}

void RoutingAndBoxesTest::runTimeErrorShowsABoxAndTheWindowGoesOn() {
    QFETCH(QString, x);
    QFETCH(QString, button);
    QFETCH(QString, message);

    field("Text1")->setText(x);
    // A valid Y, so that the error can come from X alone.
    field("Text2")->setText(QStringLiteral("1"));
    field("Text3")->setText(QStringLiteral("прежний результат"));
    {
        // The block ends this answerer's life before the second one below is made, so the two
        // never watch for boxes at the same time.
        BoxAnswerer answerer({QStringLiteral("ОК")});
        QCOMPARE(runInEventLoop([&] { click(button); }), kStillRunning);
        QCOMPARE(answerer.seen().size(), 1);
        compareBox(answerer.seen()[0], message, QStringLiteral("Зорвандик"), QMessageBox::Critical,
                   {QStringLiteral("ОК")});
    }
    QVERIFY(form_->isVisible());
    QCOMPARE(field("Text1")->text(), x);
    QCOMPARE(field("Text3")->text(), QStringLiteral("прежний результат"));

    // The window goes on as before.
    field("Text1")->setText(QStringLiteral("2"));
    field("Text2")->setText(QStringLiteral("3"));
    // Given no answers, as no box is expected: it only records whether one appears.
    BoxAnswerer none;
    QCOMPARE(runInEventLoop([this] { click("X+Y"); }), kStillRunning);
    QVERIFY(none.seen().isEmpty());
    QCOMPARE(field("Text3")->text(), QStringLiteral("5"));
}

void RoutingAndBoxesTest::clickOnThePictureDoesNothing() {
    field("Text1")->setText(QStringLiteral("2"));
    BoxAnswerer answerer;
    const int code = runInEventLoop([this] {
        // The clicks go to the QWindow, not to a chosen widget, so Qt itself finds what lies under
        // each point, as with a real mouse.
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, QPoint(60, 120));   // the man's face
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, QPoint(300, 280));  // the book
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, QPoint(450, 240));  // bare window
    });
    QCOMPARE(code, kStillRunning);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(field("Text1")->text(), QStringLiteral("2"));
    QCOMPARE(field("Text3")->text(), QString());
    // The focus is still on this button: setText() does not move it, and neither may the three
    // clicks.
    QCOMPARE(QApplication::focusWidget(), control("До свидания!"));
}

// The .moc file is included after this because the Q_OBJECT class is declared in a .cpp file: its
// meta-object code needs the full class definition in the same translation unit.
int main(int argc, char* argv[]) { return testing_support::runWindowTests<RoutingAndBoxesTest>(argc, argv); }

#include "routing_and_boxes_test.moc"
