// What assistive technology reads of the window: its role and name, and every
// control's role, name and description; a button's description is its tooltip.
#include <iterator>

#include <QAccessible>
#include <QSet>
#include <QTest>

#include "window/picture_box.h"
#include "window/qt_text.h"

#include "support/window_driving.h"
#include "expected_controls.h"

using namespace window_tests;

namespace {

struct ExpectedAccessible {
    const char* control;
    QAccessible::Role role;
    const char16_t* name;
    const char16_t* description;
};

// What a screen reader reads of each control; a button's description is its tooltip too.
const ExpectedAccessible kAccessible[] = {
    {"Command2", QAccessible::Button, u"X плюс Y", u"Сумма чисел X и Y"},
    {"Command4", QAccessible::Button, u"X минус Y", u"Разность чисел X и Y"},
    {"Command6", QAccessible::Button, u"X умножить на Y", u"Произведение чисел X и Y"},
    {"Command5", QAccessible::Button, u"X разделить на Y", u"Частное от деления X на Y"},
    {"Command10", QAccessible::Button, u"1 разделить на X", u"Число, обратное X: единица, делённая на X"},
    {"Command3", QAccessible::Button, u"Квадратный корень", u"Квадратный корень из X"},
    {"Command7", QAccessible::Button, u"Синус", u"Синус X (X в радианах)"},
    {"Command8", QAccessible::Button, u"Косинус", u"Косинус X (X в радианах)"},
    {"Command9", QAccessible::Button, u"Тангенс", u"Тангенс X (X в радианах)"},
    {"Command17", QAccessible::Button, u"2,7 в степени X", u"2,7 (не число e) в степени X"},
    {"Command12", QAccessible::Button, u"Факториал", u"Факториал X"},
    {"Command16", QAccessible::Button, u"Из десятичной в шестнадцатеричную", u"X из десятичной записи в шестнадцатеричную"},
    {"Command15", QAccessible::Button, u"Из десятичной в восьмеричную", u"X из десятичной записи в восьмеричную"},
    {"Command14", QAccessible::Button, u"Из шестнадцатеричной в десятичную", u"X из шестнадцатеричной записи в десятичную"},
    {"Command13", QAccessible::Button, u"Из восьмеричной в десятичную", u"X из восьмеричной записи в десятичную"},
    {"Command11", QAccessible::Button, u"Очистить", u"Очистить поля X, Y и результат"},
    {"Command1", QAccessible::Button, u"До свидания!", u"Спросить, покидаете ли вы программу, и выйти из неё"},
    {"Text1", QAccessible::EditableText, u"Число X", u"Первое число: с ним считают все кнопки"},
    {"Text2", QAccessible::EditableText, u"Число Y", u"Второе число: для сложения, вычитания, умножения и деления"},
    {"Text3", QAccessible::EditableText, u"Результат", u"Сюда кнопки пишут результат"},
    {"Text4", QAccessible::EditableText, u"Заголовок: тригонометрические функции",
     u"Над кнопками «Тангенс», «Синус» и «Косинус». Текст заголовка ни на что не влияет."},
    {"Text5", QAccessible::EditableText, u"Заголовок: перевод чисел",
     u"Над кнопками «Из десятичной в шестнадцатеричную», «Из десятичной в восьмеричную», "
     u"«Из шестнадцатеричной в десятичную» и «Из восьмеричной в десятичную». Текст заголовка ни на что не влияет."},
    {"Image1", QAccessible::Graphic, u"Рисунок",
     u"Лысый человек в круглых очках читает раскрытую красную книгу; на голове у него сидит зелёный червячок"},
};


}  // namespace

class AccessibilityTest : public testing_support::WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void assistiveTechnologyReadsEveryControl();
};

void AccessibilityTest::assistiveTechnologyReadsEveryControl() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);  // a frame, not a filler
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Зорвандик"));
    QCOMPARE(window->childCount(), 23);

    QCOMPARE(std::size(kAccessible), std::size(kExpected));
    QSet<QString> names;
    for (const ExpectedAccessible& expected : kAccessible) {
        QWidget* widget = control(expected.control);
        const QString context = QString::fromLatin1(expected.control);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(iface, qPrintable(context));
        QVERIFY2(window->indexOfChild(iface) >= 0, qPrintable(context));
        QCOMPARE(iface->role(), expected.role);
        QCOMPARE(iface->text(QAccessible::Name), window::toQString(expected.name));
        QCOMPARE(iface->text(QAccessible::Description), window::toQString(expected.description));
        names << iface->text(QAccessible::Name);
        if (expected.role == QAccessible::Button) {
            QCOMPARE(widget->toolTip(), window::toQString(expected.description));
            QVERIFY2(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                     qPrintable(context));
        }
    }
    QCOMPARE(names.size(), int(std::size(kAccessible)));  // no two controls sound alike

    // The picture is found by its class, which no other control shares.
    const QList<window::PictureBox*> pictures = form_->findChildren<window::PictureBox*>();
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(static_cast<QWidget*>(pictures.front()), control("Image1"));

    // The headings stay ordinary text boxes, as editable as before.
    for (const char* heading : {"Text4", "Text5"}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field(heading));
        QVERIFY(iface->editableTextInterface());
        QVERIFY(!iface->state().readOnly);
    }
}

int main(int argc, char* argv[]) { return testing_support::runWindowTests<AccessibilityTest>(argc, argv); }

#include "accessibility_test.moc"
