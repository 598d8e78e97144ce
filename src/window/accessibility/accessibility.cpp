// The names, descriptions and roles that assistive technology reads of the
// window, and the factory that gives the roles.
#include "window/accessibility/accessibility.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtGlobal>

#include "core/command_table.h"
#include "core/fields.h"
#include "window/control_table.h"
#include "window/form1.h"
#include "window/picture/picture_box.h"
#include "window/qt_text.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "window/debian12/box_named_with_text.h"
#include "window/debian12/result_notice.h"
#endif

namespace window {
namespace {

// The three number fields, by their roles. (The buttons' texts are in the
// command table; the picture's and the headings' follow.) Every text here is
// read aloud, so it is words and commas only: at a screen reader's usual
// punctuation level a colon, a semicolon, quotes and brackets are read out
// as words ("двоеточие", "левая кавычка ёлочка").
struct DescribedField {
    core::Field field;
    std::u16string_view name;
    std::u16string_view description;
};

constexpr std::array<DescribedField, 3> kDescribedFields{{
    {core::Field::X, u"Число X", u"Первое число, с ним считают все кнопки"},
    {core::Field::Y, u"Число Y", u"Второе число для сложения, вычитания, умножения и деления"},
    {core::Field::Result, u"Результат", u"Сюда кнопки пишут результат"},
}};

constexpr std::u16string_view kPictureName = u"Рисунок";
constexpr std::u16string_view kPictureDescription =
    u"Лысый человек в круглых очках читает раскрытую красную книгу, а на голове у него сидит зелёный червячок";

// The two heading fields and the buttons under each. A heading stays an
// ordinary text box: its name says what it heads, its description which
// buttons, in the order in which Tab reaches them.
struct Heading {
    core::Field field;
    std::u16string_view name;
    std::array<core::CommandId, 4> buttons;
    std::size_t buttonCount;
};

constexpr std::array<Heading, 2> kHeadings{{
    {core::Field::TrigonometryHeading, u"Заголовок тригонометрических функций",
     {core::CommandId::TangentX, core::CommandId::SineX, core::CommandId::CosineX}, 3},
    {core::Field::ConversionHeading, u"Заголовок перевода чисел",
     {core::CommandId::DecimalToHex, core::CommandId::DecimalToOct, core::CommandId::HexToDecimal, core::CommandId::OctToDecimal}, 4},
}};

// Whether the heading stands over the button of this control row.
bool headsButton(const Heading& heading, const ControlRow& row) {
    const auto* command = std::get_if<core::CommandId>(&row.subject);
    const auto end = heading.buttons.begin() + std::ptrdiff_t(heading.buttonCount);
    return command && std::find(heading.buttons.begin(), end, *command) != end;
}

// "Над кнопками Синус, Косинус и Тангенс. …": the buttons' spoken names in
// the order in which Tab reaches them, taken from the control table.
QString headingDescription(const Heading& heading) {
    QStringList names;
    for (int tab = 0; tab < int(kControls.size()); ++tab) {
        for (const ControlRow& row : kControls) {
            if (row.tabIndex == tab && headsButton(heading, row)) {
                names << toQString(core::commandRow(std::get<core::CommandId>(row.subject)).spokenName);
            }
        }
    }
    if (names.size() != qsizetype(heading.buttonCount)) qFatal("window: a heading names a button that Tab does not reach");
    const QString last = names.takeLast();
    return QStringLiteral("Над кнопками %1 и %2. Текст заголовка ни на что не влияет.").arg(names.join(u", "), last);
}

// Qt gives a widget without a class of its own the role of a filler; the
// three that stand for something else (the result's notice on Qt before 6.8
// alone) get theirs here, chosen by their type
// (each has a meta-object of its own, so Qt asks under its class name before
// any of Qt's own). The text boxes choose their interface themselves
// (text_box/accessible_text_box.h). The application keeps Qt's interface and
// with it the application's name, "zorvandik" (app/main.cpp).
QAccessibleInterface* roleOf(const QString&, QObject* object) {
    if (auto* form = qobject_cast<Form1*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* picture = qobject_cast<PictureBox*>(object)) return new QAccessibleWidget(picture, QAccessible::Graphic);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (auto* notice = qobject_cast<ResultNotice*>(object)) return new QAccessibleWidget(notice, QAccessible::Notification);
#endif
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(roleOf);
        return true;
    }();
    (void)installed;
}

void describeButton(QWidget& button, const core::CommandRow& command) {
    button.setAccessibleName(toQString(command.spokenName));
    button.setAccessibleDescription(toQString(command.description));
    button.setToolTip(toQString(command.description));
}

void describeField(QWidget& edit, core::Field field) {
    for (const DescribedField& described : kDescribedFields) {
        if (described.field != field) continue;
        edit.setAccessibleName(toQString(described.name));
        edit.setAccessibleDescription(toQString(described.description));
    }
    for (const Heading& heading : kHeadings) {
        if (heading.field != field) continue;
        edit.setAccessibleName(toQString(heading.name));
        edit.setAccessibleDescription(headingDescription(heading));
    }
}

void describePicture(QWidget& picture) {
    picture.setAccessibleName(toQString(kPictureName));
    picture.setAccessibleDescription(toQString(kPictureDescription));
}

namespace {

void nameMessageBoxIcon(QMessageBox& box) {
    // The label that shows the icon, by the object name that Qt gives it:
    // Qt names the icon nowhere and gives no other way to reach its label
    // (seen on Qt 6.4, 6.8 and 6.11). A work-around (docs/work-arounds.md):
    // the window tests' boxes and the AT-SPI test hear the name, and it goes
    // when QMessageBox names its icon, or lets it be named, through its API.
    auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!icon) return;
    switch (box.icon()) {
        case QMessageBox::Question: icon->setAccessibleName(QStringLiteral("Вопрос")); break;
        case QMessageBox::Warning: icon->setAccessibleName(QStringLiteral("Предупреждение")); break;
        case QMessageBox::Critical: icon->setAccessibleName(QStringLiteral("Ошибка")); break;
        default: break;  // no icon: the label is hidden
    }
}

}  // namespace

void describeMessageBox(QMessageBox& box) {
    nameMessageBoxIcon(box);
    // The box's text is its description, as a screen reader takes an alert's
    // message: Orca 48 and later speak it in place of the label that shows it
    // (once) and braille it after the title, where the label alone was
    // spoken and brailled nowhere. On one line, as a braille line is: the
    // run-time error's text breaks its lines.
    box.setAccessibleDescription(box.text().simplified());
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    nameBoxWithItsText(box);  // Orca 43 brailles no description of an alert
#endif
}

}  // namespace window
