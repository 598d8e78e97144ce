// The window's text box: Qt's line edit, which paints a text of any length
// without stopping the window, draws a bold that its font has no face for,
// and on Qt before 6.8 tells assistive technology of the focus before the
// selection that the focus makes.
#pragma once

#include <optional>

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QStyleOptionFrame>
#include <QTextCharFormat>
#include <QtGlobal>

#include "window/text_box/bold_heading.h"
#include "window/text_box/long_text_view.h"

namespace window {

// A TextBox makes itself what the window's text boxes are: no length limit,
// a bounded undo history (undo_limit.h), its own accessible interface
// (accessible_text_box.h, chosen by its type, which Q_OBJECT gives it), and
// the self-drawn bold (bold_heading.h).
//
// A long text (beyond LongTextView::kLongText characters) is painted, and the
// mouse mapped to it, by the long-text view (long_text_view.h), which paints
// a heading's drawn bold too; any other text Qt's line edit paints. Where
// the view paints, the box's mouse selects what Qt's line edit's selects: a
// press, a drag, Shift with a press, a double-click (the word by the box's own
// word moves) and a triple-click (all). A paste
// from the keyboard beyond that length is put in at once, rather than
// character by character into an undo history (see undo_limit.h).
//
// On Qt before 6.8 the box holds back Qt's news of the selection while its
// focus changes (debian12/selection_news.h).
class TextBox final : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    // The room for the text: inside the frame, and inside the margins across.
    QSize textRoom() const;
    // The same for a box of that size and frame width, before the box is made.
    static QSize textRoom(const QSize& boxSize, int frame);

    // The cursor position nearest to a point, in the box's coordinates, as
    // the box is painted.
    int positionNear(const QPoint& point) const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Long texts and the drawn bold are painted by the view, with the mouse
    // mapped to what it paints; any other text by Qt's line edit. While an
    // input method composes, a short text is left to Qt's line edit.
    bool paintsItself() const;
    QStyleOptionFrame panel() const;
    std::optional<QTextCharFormat> textFormat() const;
    int positionAt(const QPoint& point) const;
    void moveCursorTo(int position, bool mark);
    void selectWordAt(int position);
    void restartBlink();

    LongTextView view_{*this};
    BoldHeading bold_;
    QString composition_;  // an input method's, while it lasts
    QDeadlineTimer tripleClickUntil_{qint64(0)};  // a press until then, near the double-click, selects all
    QPoint tripleClickAt_;
    QPoint pressedAt_;  // the last press, where a drag starts
};

}  // namespace window
