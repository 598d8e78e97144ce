// A text box set up; what it paints itself (a long text's part, a drawn
// bold) and maps the mouse to, through its long-text view; a long paste put
// in at once; on Qt before 6.8, the selection news held back while its focus
// changes.
#include "window/text_box/text_box.h"

#include <algorithm>
#include <limits>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QTimerEvent>

#include "window/text_box/undo_limit.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QMetaObject>

#include "window/debian12/selection_news.h"
#endif

namespace window {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());  // no length limit
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::StrongFocus);
    limitUndoHistory(*this);
    QObject::connect(this, &QLineEdit::cursorPositionChanged, this, [this] { restartBlink(); });
    QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString& now) { view_.followText(now); });
}

QSize TextBox::textRoom() const {
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return textRoom(size(), frame);
}

QSize TextBox::textRoom(const QSize& boxSize, int frame) {
    return boxSize - QSize(2 * (frame + LongTextView::kHorizontalMargin), 2 * frame);
}

void TextBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        bold_.followFont(font());  // the bold's pen follows the font's size
        restartBlink();
    }
}

bool TextBox::paintsItself() const {
    return LongTextView::isLong(text()) || (bold_.isDrawn() && composition_.isEmpty());
}

QStyleOptionFrame TextBox::panel() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return panel;
}

std::optional<QTextCharFormat> TextBox::textFormat() const {
    if (!bold_.isDrawn()) return std::nullopt;
    return bold_.format(palette().color(QPalette::Text));
}

void TextBox::paintEvent(QPaintEvent* event) {
    if (!paintsItself()) return QLineEdit::paintEvent(event);
    QPainter painter(this);
    const QStyleOptionFrame frame = panel();
    view_.paint(painter, {frame, textFormat()}, bold_.cursorShown());
}

int TextBox::positionAt(const QPoint& point) const {
    const QStyleOptionFrame frame = panel();
    return view_.positionAt(point, {frame, textFormat()});
}

int TextBox::positionNear(const QPoint& point) const {
    if (paintsItself()) return positionAt(point);
    // QLineEdit's cursorPositionAt() changes nothing, though it is not const.
    return const_cast<TextBox*>(this)->cursorPositionAt(point);
}

void TextBox::focusInEvent(QFocusEvent* event) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    bool selected = false;
    {
        SelectionNewsHeld held(*this);
        QLineEdit::focusInEvent(event);
        selected = held.heard();
    }
    // Qt tells of the focus once this event has been handled.
    if (selected) QMetaObject::invokeMethod(this, [this] { tellSelection(*this); }, Qt::QueuedConnection);
#else
    QLineEdit::focusInEvent(event);
#endif
    restartBlink();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        SelectionNewsHeld held(*this);
#endif
        QLineEdit::focusOutEvent(event);
    }
    restartBlink();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // A long paste in one piece: the text as it would be, set at once.
    if (event == QKeySequence::Paste && !isReadOnly()) {
        const QString pasted = QGuiApplication::clipboard()->text();
        if (LongTextView::isLong(pasted)) {
            QString edited = text();
            const qsizetype at = hasSelectedText() ? selectionStart() : cursorPosition();
            edited.replace(at, hasSelectedText() ? selectionLength() : 0, pasted);
            setText(edited);
            setCursorPosition(int(at + pasted.size()));
            Q_EMIT textEdited(edited);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// Where the box paints its text itself, the mouse selects as Qt's line edit
// selects (QLineEdit's mouse events over its line control): a press moves the
// cursor, or with Shift the selection's end; a drag moves that end; a
// double-click selects the word by the box's own word moves; a press soon
// after it, near it, selects all.
void TextBox::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    pressedAt_ = at;
    if (!paintsItself() || event->button() == Qt::RightButton) return QLineEdit::mousePressEvent(event);
    if (!tripleClickUntil_.hasExpired() && (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
    } else {
        moveCursorTo(positionAt(at), event->modifiers() & Qt::ShiftModifier);
    }
    event->accept();
}

// A drag well below the line where it started selects to the text's end,
// well above it to the start, as the desktop's quick selection asks.
void TextBox::mouseMoveEvent(QMouseEvent* event) {
    if (!paintsItself() || !(event->buttons() & Qt::LeftButton)) return QLineEdit::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    const int threshold = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    if (threshold > 0 && at.y() > pressedAt_.y() + threshold) leftToRight ? end(true) : home(true);
    else if (threshold > 0 && at.y() + threshold < pressedAt_.y()) leftToRight ? home(true) : end(true);
    else moveCursorTo(positionAt(at), true);
    event->accept();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!paintsItself() || event->button() != Qt::LeftButton) return QLineEdit::mouseDoubleClickEvent(event);
    selectWordAt(positionAt(event->position().toPoint()));
    tripleClickUntil_.setRemainingTime(QApplication::doubleClickInterval());
    tripleClickAt_ = event->position().toPoint();
    event->accept();
}

// The line control's move: to the position, or with `mark` from the
// selection's other end (where there is none, the cursor) to the position.
void TextBox::moveCursorTo(int position, bool mark) {
    if (!mark) return setCursorPosition(position);
    const int anchor = !hasSelectedText()                     ? cursorPosition()
                       : cursorPosition() == selectionStart() ? selectionEnd()
                                                              : selectionStart();
    setSelection(anchor, position - anchor);
}

// The line control's word at a position: from the word move back from just
// after the position to the word move forward from there, less the blanks
// after the word. The moves are the box's own, over its whole text, so the
// word ends where Qt's word moves end it.
void TextBox::selectWordAt(int position) {
    const QString& now = text();
    setCursorPosition(std::min<int>(position + 1, int(now.size())));
    cursorWordBackward(false);
    const int start = cursorPosition();
    cursorWordForward(true);
    int end = cursorPosition();
    while (end > position && end > start && now[end - 1].isSpace()) --end;
    if (end != cursorPosition()) setSelection(start, end - start);
}

// Qt's line edit shows its cursor at once after each move, then blinks it
// while the box has the focus; a drawn bold's cursor does the same.
void TextBox::restartBlink() { bold_.restartBlink(*this, hasFocus()); }

void TextBox::timerEvent(QTimerEvent* event) {
    if (!bold_.blinkAt(event->timerId())) return QLineEdit::timerEvent(event);
    update();
}

// While an input method composes, Qt's line edit paints the text with the
// composition; nothing is sent to the box that would end a composition.
void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    QLineEdit::inputMethodEvent(event);
    if (event->isAccepted()) composition_ = event->preeditString();
    update();
}

}  // namespace window
