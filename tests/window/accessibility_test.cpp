// What assistive technology reads of the window: its role and name, and every
// control's role, name and description; a button's description is its tooltip.
#include <iterator>

#include <QAccessible>
#include <QLineEdit>
#include <QSet>
#include <QStringList>
#include <QTest>

#include "window/picture/picture_box.h"
#include "window/qt_text.h"
#include "window/text_box/long_text_view.h"

#include "support/window_driving.h"
#include "expected_controls.h"

using namespace window_tests;

class AccessibilityTest : public testing_support::WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void assistiveTechnologyReadsEveryControl();
    void wordsSayWhatEachControlIs_data();
    void wordsSayWhatEachControlIs();
    void headingsNameTheButtonsUnderThem_data();
    void headingsNameTheButtonsUnderThem();
    void spokenTextsAreWords();
    void textBoxTextIsOneRun();
    void textBoxCharactersLieLeftToRight();

private:
    QAccessibleInterface* accessible(const QString& key) { return QAccessible::queryAccessibleInterface(control(key)); }
};

// Every control has a role of its kind, a name and a description, and no two
// sound alike; a button's description is also its tooltip, and its name words
// where the caption has signs, which a speech synthesiser spells out or skips.
void AccessibilityTest::assistiveTechnologyReadsEveryControl() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);  // a frame, not a filler
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Зорвандик"));
    QCOMPARE(window->childCount(), int(std::size(kExpected)));

    QSet<QString> names, descriptions;
    for (const ExpectedControl& expected : kExpected) {
        QWidget* widget = control(QString::fromUtf8(expected.name));
        const QString context = QString::fromUtf8(expected.name);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(iface, qPrintable(context));
        QVERIFY2(window->indexOfChild(iface) >= 0, qPrintable(context));
        const QAccessible::Role role = expected.kind == Kind::Button    ? QAccessible::Button
                                       : expected.kind == Kind::TextBox ? QAccessible::EditableText
                                                                        : QAccessible::Graphic;
        QCOMPARE(iface->role(), role);
        const QString name = iface->text(QAccessible::Name), description = iface->text(QAccessible::Description);
        QVERIFY2(!name.isEmpty() && !description.isEmpty(), qPrintable(context));
        names << name;
        descriptions << description;
        if (expected.kind == Kind::Button) {
            for (QChar sign : QStringLiteral("+-*/^&")) {
                QVERIFY2(!name.contains(sign) && !description.contains(sign), qPrintable(context + QStringLiteral(": ") + name));
            }
            QCOMPARE(widget->toolTip(), description);
            QVERIFY2(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                     qPrintable(context));
        }
    }
    QCOMPARE(names.size(), int(std::size(kExpected)));         // no two controls sound alike
    QCOMPARE(descriptions.size(), int(std::size(kExpected)));  // nor are described alike

    // The picture is found by its class, which no other control shares.
    const QList<window::PictureBox*> pictures = form_->findChildren<window::PictureBox*>();
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(static_cast<QWidget*>(pictures.front()), control("Image1"));

    // The headings stay ordinary text boxes, as editable as before.
    for (const char* heading : {"Text4", "Text5"}) {
        QAccessibleInterface* iface = accessible(QString::fromLatin1(heading));
        QVERIFY(iface->editableTextInterface());
        QVERIFY(!iface->state().readOnly);
    }
}

// What a listener learns of a control: the word (a stem, case-insensitive)
// that its name or its description must hold.
void AccessibilityTest::wordsSayWhatEachControlIs_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    auto row = [](const char* control, const char* name, const char* description) {
        QTest::newRow(control) << QString::fromUtf8(control) << QString::fromUtf8(name) << QString::fromUtf8(description);
    };
    row("X+Y", "плюс", "сумм");        // it adds
    row("X-Y", "минус", "разност");    // it subtracts
    row("X*Y", "умнож", "произведени");
    row("X/Y", "раздел", "частн");
    row("1/X", "раздел", "обратн");
    row("sqr", "корень", "корень");
    row("Sin", "синус", "радиан");     // and says in what X is taken
    row("Cos", "косинус", "радиан");
    row("tg", "тангенс", "радиан");
    row("e^x", "степен", "2,7");       // 2.7, not e
    row("n!", "факториал", "факториал");
    row("Dec-Hex", "шестнадцатеричн", "десятичн");
    row("Oct-Dec", "восьмеричн", "десятичн");
    row("очистить", "очистить", "результат");
    row("До свидания!", "до свидания", "выйти");
    row("Text1", "X", "перв");
    row("Text2", "Y", "втор");
    row("Text3", "результат", "результат");
    row("Text4", "заголовок", "тангенс");
    row("Image1", "рисунок", "книг");
}

void AccessibilityTest::wordsSayWhatEachControlIs() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface* iface = accessible(control);
    QVERIFY2(iface->text(QAccessible::Name).contains(name, Qt::CaseInsensitive), qPrintable(iface->text(QAccessible::Name)));
    QVERIFY2(iface->text(QAccessible::Description).contains(description, Qt::CaseInsensitive),
             qPrintable(iface->text(QAccessible::Description)));
}

// A heading's description names the buttons under it as the buttons' own
// names say, in the order in which Tab reaches them.
void AccessibilityTest::headingsNameTheButtonsUnderThem_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("trigonometry") << QStringLiteral("Text4") << QStringList{QStringLiteral("Sin"), QStringLiteral("Cos"), QStringLiteral("tg")};
    QTest::newRow("conversion") << QStringLiteral("Text5")
                                << QStringList{QStringLiteral("Oct-Dec"), QStringLiteral("Hex-Dec"), QStringLiteral("Dec-Oct"),
                                               QStringLiteral("Dec-Hex")};
}

void AccessibilityTest::headingsNameTheButtonsUnderThem() {
    QFETCH(QString, heading);
    QFETCH(QStringList, buttons);
    const QString description = accessible(heading)->text(QAccessible::Description);
    qsizetype from = 0;
    for (const QString& button : buttons) {
        const QString spoken = accessible(button)->text(QAccessible::Name);
        const qsizetype at = description.indexOf(spoken, from);
        QVERIFY2(at >= from, qPrintable(QStringLiteral("%1 in «%2»").arg(spoken, description)));
        from = at + spoken.size();
    }
}

// What a screen reader reads aloud of the controls is words: at its usual
// punctuation level it reads a colon, a semicolon, quotes and brackets out as
// words ("двоеточие", "левая кавычка ёлочка").
void AccessibilityTest::spokenTextsAreWords() {
    const QString readOut = QStringLiteral(":;\"«»„“()[]{}");
    for (const ExpectedControl& expected : kExpected) {
        QAccessibleInterface* iface = accessible(QString::fromUtf8(expected.name));
        for (const QString& text : {iface->text(QAccessible::Name), iface->text(QAccessible::Description)}) {
            for (QChar sign : readOut) QVERIFY2(!text.contains(sign), qPrintable(QString::fromUtf8(expected.name) + QStringLiteral(": ") + text));
        }
    }
}

// On Qt before 6.8, a text box's text is one run of attributes, whatever
// offset is asked: a screen reader joins the runs into what it speaks, and
// runs of no length (Qt 6.4's answer) cost Orca 43 the last character
// (debian12/one_run_of_attributes.h).
void AccessibilityTest::textBoxTextIsOneRun() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt's own runs from Qt 6.8 on: the one run is Qt 6.4's work-around");
#else
    const QString texts[] = {QStringLiteral("1,33333333333333"), QStringLiteral("7"), QString()};
    for (const char* box : {"Text1", "Text3", "Text4"}) {
        for (const QString& text : texts) {
            auto* edit = qobject_cast<QLineEdit*>(control(QString::fromLatin1(box)));
            edit->setText(text);
            QAccessibleTextInterface* textInterface = accessible(QString::fromLatin1(box))->textInterface();
            QVERIFY(textInterface);
            const int count = textInterface->characterCount();
            QCOMPARE(count, int(text.size()));
            for (int offset = 0; offset <= count; ++offset) {
                int start = -2, end = -2;
                QCOMPARE(textInterface->attributes(offset, &start, &end), QString());
                QCOMPARE(start, 0);
                QCOMPARE(end, count);
            }
            int start = 0, end = 0;
            textInterface->attributes(count + 1, &start, &end);
            QCOMPARE(start, -1);
            QCOMPARE(end, -1);
        }
    }
#endif
}

// Where a screen reader is told each character lies: one after the other
// within the box, and the offset at a character's middle is next to it.
void AccessibilityTest::textBoxCharactersLieLeftToRight() {
    auto* edit = qobject_cast<QLineEdit*>(control(QStringLiteral("Text3")));
    edit->setText(QStringLiteral("1,33333333333333"));
    QAccessibleTextInterface* text = accessible(QStringLiteral("Text3"))->textInterface();
    const QRect box(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    QRect previous;
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect rect = text->characterRect(offset);
        const QString context = QStringLiteral("character %1 at %2,%3 %4×%5").arg(offset).arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
        QVERIFY2(rect.width() > 0 && rect.height() > 0 && box.contains(rect.center()), qPrintable(context));
        if (offset > 0) QVERIFY2(rect.left() >= previous.right() - 1 && rect.left() <= previous.right() + 2, qPrintable(context));
        const int atMiddle = text->offsetAtPoint(rect.center());
        QVERIFY2(atMiddle == offset || atMiddle == offset + 1, qPrintable(context + QStringLiteral(": offset %1").arg(atMiddle)));
        previous = rect;
    }
    QCOMPARE(text->characterRect(text->characterCount()), QRect());

    // A long text is laid out only around its cursor (long_text_view.h): the
    // characters there have their places, those far off none.
    const int length = int(window::LongTextView::kLongText) * 2;
    edit->setText(QString(length, QLatin1Char('5')));
    edit->setCursorPosition(length);
    const QRect last = text->characterRect(length - 1);
    QVERIFY2(last.width() > 0 && box.contains(last.center()), qPrintable(QStringLiteral("%1,%2").arg(last.x()).arg(last.y())));
    QCOMPARE(text->characterRect(0), QRect());
}

int main(int argc, char* argv[]) { return testing_support::runWindowTests<AccessibilityTest>(argc, argv); }

#include "accessibility_test.moc"
