// A heading's bold where its font has no bold face: the pen of
// drawn_text/stroked_bold.h, and the cursor blinking as Qt's line edit's.
#include "window/text_box/bold_heading.h"

#include <QGuiApplication>
#include <QStyleHints>

#include "window/drawn_text/stroked_bold.h"

namespace window {

void BoldHeading::followFont(const QFont& font) { stroke_ = drawnFont(font).stroke; }

QTextCharFormat BoldHeading::format(const QColor& text) const { return boldTextFormat(stroke_, text); }

void BoldHeading::restartBlink(QObject& box, bool focused) {
    cursorShown_ = true;
    const int period = QGuiApplication::styleHints()->cursorFlashTime();
    if (isDrawn() && focused && period > 0) blink_.start(period / 2, &box);
    else blink_.stop();
}

bool BoldHeading::blinkAt(int timerId) {
    if (timerId != blink_.timerId()) return false;
    cursorShown_ = !cursorShown_;
    return true;
}

}  // namespace window
