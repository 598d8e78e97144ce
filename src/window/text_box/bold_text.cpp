// A text box's bold where its font has no bold face: the box paints its text
// itself (text_box.cpp), as Qt's line edit would place it, the outlines
// filled and stroked by the pen of drawn_text/stroked_bold.h, its cursor
// blinking as Qt's does. While an input method composes, Qt's line edit
// paints the text with the composition, regular; nothing is sent to the box
// that would end a composition.
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QStyleHints>
#include <QTimerEvent>

#include "window/drawn_text/stroked_bold.h"
#include "window/text_box/text_box.h"

namespace window {

void TextBox::followFontForBold() {
    boldStroke_ = drawnFont(font()).stroke;
    restartBlink();
}

bool TextBox::paintsBold() const { return boldStroke_ > 0 && composition_.isEmpty(); }

QTextLayout::FormatRange TextBox::boldFormat(qsizetype length) const {
    QTextLayout::FormatRange bold;
    bold.start = 0;
    bold.length = int(length);
    bold.format = boldTextFormat(boldStroke_, palette().color(QPalette::Text));
    return bold;
}

// Qt's line edit shows its cursor at once after each move, then
// blinks it at the desktop's rate while the box has the focus.
void TextBox::restartBlink() {
    cursorShown_ = true;
    const int period = QGuiApplication::styleHints()->cursorFlashTime();
    if (boldStroke_ > 0 && hasFocus() && period > 0) blink_.start(period / 2, this);
    else blink_.stop();
}

void TextBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId()) return QLineEdit::timerEvent(event);
    cursorShown_ = !cursorShown_;
    update();
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    QLineEdit::inputMethodEvent(event);
    if (event->isAccepted()) composition_ = event->preeditString();
    update();
}

}  // namespace window
