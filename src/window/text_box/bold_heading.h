// What a text box adds to paint a heading in a bold its font has no face for.
#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QTextCharFormat>

class QObject;

namespace window {

// Where its font is bold without a bold face (the headings), a text box
// paints its text itself, placed as Qt's line edit places it (through the
// long-text view, long_text_view.h), in the bold of drawn_text/stroked_bold.h:
// pixel for pixel what Qt's line edit draws for a text whose format strokes
// its outlines. The heading gives that format, and blinks the cursor as Qt's
// line edit does. While an input method composes, the box leaves the text to
// Qt's line edit, which paints it with the composition, regular.
class BoldHeading {
public:
    // Follows the box's font: the pen's width for its size, none where the
    // font is drawn as it is.
    void followFont(const QFont& font);
    // Whether the box's font is drawn in the bold of the pen.
    bool isDrawn() const { return stroke_ > 0; }
    // The format of a text all in that bold, in the text's colour.
    QTextCharFormat format(const QColor& text) const;

    // The cursor shown at once (after each move), then blinking at the
    // desktop's rate while the box has the focus, as Qt's line edit blinks
    // it; the timer's events go to the box.
    void restartBlink(QObject& box, bool focused);
    // At a timer event of the box: whether it was the blink's, which then
    // shows or hides the cursor.
    bool blinkAt(int timerId);
    bool cursorShown() const { return cursorShown_; }

private:
    qreal stroke_ = 0;  // the pen's width; 0 where the font is drawn as it is
    QBasicTimer blink_;
    bool cursorShown_ = true;
};

}  // namespace window
