// The message boxes: the commands' boxes by style, and the box of a run-time
// error.
#include "window/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "runtime/run_time_error.h"
#include "window/accessibility/accessibility.h"
#include "window/qt_text.h"

namespace window {
namespace {

// Set explicitly: Qt's own translations leave "OK" in Latin letters and give
// every button an access key.
const QString kYesText = QStringLiteral("Да");
const QString kNoText = QStringLiteral("Нет");
const QString kOkText = QStringLiteral("ОК");

constexpr core::MessageStyle kButtonMask = 0x0F;
constexpr core::MessageStyle kIconMask = 0xF0;

QMessageBox::Icon iconOf(core::MessageStyle style) {
    switch (style & kIconMask) {
        case core::kQuestionIcon: return QMessageBox::Question;
        case core::kExclamationIcon: return QMessageBox::Warning;
        default: return QMessageBox::NoIcon;
    }
}

// The box's text is a label that takes no selection: its buttons are all that
// the user works with. A label whose text can be selected (as some styles
// make a box's) lays the text out in a text document, and Qt reports every
// change of that document as a text event of the label, whose accessible
// interface has no text to give: the AT-SPI bridge drops each one, and from
// Qt 6.8 on warns "Received text event for invalid interface". A screen reader
// reads the label by its name as before.
// Work-around (docs/work-arounds.md). Seen: Qt 6.8 (Debian 13), ten warnings
// in accessibility.screenReaderUsesTheWindow, which shows it. Goes when that
// test passes on Debian 13 and testing with the style's own text flags.
void makeTextUnselectable(QMessageBox& box) { box.setTextInteractionFlags(Qt::NoTextInteraction); }

// Every box's text as it is given, never read as rich text, unselectable, and
// told to a screen reader with the box's title.
void setUpText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    makeTextUnselectable(box);
    describeMessageBox(box);
}

// A box that only informs has one button, "ОК", which Enter and Escape press too.
void showWithOkButton(QMessageBox& box) {
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    ok->setText(kOkText);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace

core::MessageAnswer showMessageBox(QWidget* parent, std::u16string_view prompt, core::MessageStyle style,
                                   std::optional<std::u16string_view> title) {
    QMessageBox box(iconOf(style), toQString(title.value_or(core::kApplicationTitle)), toQString(prompt),
                    QMessageBox::NoButton, parent);
    setUpText(box);

    if ((style & kButtonMask) == core::kYesNo) {
        QPushButton* yes = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        yes->setText(kYesText);
        no->setText(kNoText);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? core::kAnswerYes : core::kAnswerNo;
    }

    showWithOkButton(box);
    return core::kAnswerOk;
}

void showRunTimeError(QWidget* parent, const runtime::RunTimeError& error) {
    const QString text = QStringLiteral("Ошибка выполнения %1:\n\n%2")
                             .arg(QString::number(static_cast<int>(error.number())), toQString(error.text()));
    QMessageBox box(QMessageBox::Critical, toQString(core::kApplicationTitle), text, QMessageBox::NoButton, parent);
    setUpText(box);
    showWithOkButton(box);
}

}  // namespace window
