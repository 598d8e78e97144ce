// The names, descriptions and roles that assistive technology reads of the
// window, and the factory that gives the roles.
#include "window/accessibility/accessibility.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <string_view>
#include <variant>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtGlobal>

#include "core/command_table.h"
#include "core/fields.h"
#include "window/accessibility/accessible_role.h"
#include "window/control_table.h"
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

// The two heading fields by what they head. A heading stays an ordinary
// text box: its name says what it heads, its description which buttons, in
// the order in which Tab reaches them.
struct NamedHeading {
    core::Field field;
    std::u16string_view name;
};

constexpr std::array<NamedHeading, 2> kHeadings{{
    {core::Field::TrigonometryHeading, u"Заголовок тригонометрических функций"},
    {core::Field::ConversionHeading, u"Заголовок перевода чисел"},
}};

const ControlRow& rowOf(core::Field field) {
    const auto row = std::find_if(kControls.begin(), kControls.end(), [field](const ControlRow& candidate) {
        const auto* shown = std::get_if<core::Field>(&candidate.subject);
        return shown && *shown == field;
    });
    return *row;  // every field has its text box (control_table.cpp)
}

// The buttons under a heading, as the control table places them: a column
// that starts right under it, each button within the heading's width and
// less than its own height below the heading or a button of the column
// above it.
std::vector<const ControlRow*> buttonsUnder(const ControlRow& heading) {
    std::vector<const ControlRow*> under;
    const auto joins = [&](const ControlRow& button) {
        if (button.kind != ControlKind::Button || std::find(under.begin(), under.end(), &button) != under.end()) return false;
        if (button.left < heading.left || button.left + button.width > heading.left + heading.width) return false;
        const auto adjoins = [&button](const ControlRow& above) {
            const int gap = button.top - (above.top + above.height);
            const bool across = button.left < above.left + above.width && above.left < button.left + button.width;
            return across && gap >= 0 && gap < button.height;
        };
        return adjoins(heading) || std::any_of(under.begin(), under.end(), [&](const ControlRow* row) { return adjoins(*row); });
    };
    for (bool grew = true; grew;) {
        grew = false;
        for (const ControlRow& row : kControls) {
            if (!joins(row)) continue;
            under.push_back(&row);
            grew = true;
        }
    }
    return under;
}

// "Над кнопками Синус, Косинус и Тангенс. …": the spoken names of the
// buttons under the heading, in the order in which Tab reaches them.
QString headingDescription(const ControlRow& heading) {
    std::vector<const ControlRow*> buttons = buttonsUnder(heading);
    if (buttons.size() < 2) qFatal("window: a heading stands over fewer than two buttons");
    std::sort(buttons.begin(), buttons.end(), [](const ControlRow* a, const ControlRow* b) { return a->tabIndex < b->tabIndex; });
    QStringList names;
    for (const ControlRow* row : buttons) names << toQString(core::commandRow(std::get<core::CommandId>(row->subject)).spokenName);
    const QString last = names.takeLast();
    return QStringLiteral("Над кнопками %1 и %2. Текст заголовка ни на что не влияет.").arg(names.join(u", "), last);
}

// Qt gives a widget without a class of its own the role of a filler; those
// that stand for something else say so by their type (accessible_role.h),
// and the result's notice on Qt before 6.8 is known by its own. Each has a
// meta-object of its own, so Qt asks under its class name before any of
// Qt's own interfaces. The text boxes choose their interface themselves
// (text_box/accessible_text_box.h). The application keeps Qt's interface and
// with it the application's name, "zorvandik" (app/main.cpp).
QAccessibleInterface* roleOf(const QString&, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (const auto* own = dynamic_cast<const AccessibleRole*>(widget)) return new QAccessibleWidget(widget, own->accessibleRole());
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (auto* notice = qobject_cast<ResultNotice*>(object)) return new QAccessibleWidget(notice, QAccessible::Notification);
#endif
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(roleOf); });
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
    for (const NamedHeading& heading : kHeadings) {
        if (heading.field != field) continue;
        edit.setAccessibleName(toQString(heading.name));
        edit.setAccessibleDescription(headingDescription(rowOf(field)));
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
