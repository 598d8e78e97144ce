// A text box set up; the text it paints itself (a long text's part, a bold
// one) and maps the mouse to; a long paste put in at once.
#include "window/text_box/text_box.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "window/drawn_text/prepared_captions.h"
#include "window/drawn_text/text_fitting.h"
#include "window/text_box/accessible_text_box.h"
#include "window/text_box/selection_news.h"
#include "window/text_box/undo_limit.h"

namespace window {
namespace {

// Characters laid out on each side of the cursor: more than any text box of
// the window shows at once, at any font size a user would pick.
constexpr qsizetype kShownAround = 600;
// The part starts up to this many characters before kShownAround, at a
// place that does not move with every step of the cursor, so that the text
// ahead of the part is measured anew only now and then.
constexpr qsizetype kPartStep = 64;

// The text as Qt's line edit shows it: control characters and line and
// paragraph separators as blanks.
QString asTheLineEditShowsIt(QString text) {
    for (QChar& c : text) {
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return text;
}

// Where the part laid out alone starts near `wanted` (at or before it): at a
// space between two letters of alphabetic scripts, where Qt's layout of the
// whole line and the part's own agree on either side (the same run of one
// direction and one font, no kerning and no joining across it), or failing
// that, at a multiple of kPartStep.
qsizetype partStart(const QString& whole, qsizetype wanted) {
    const auto alphabetic = [](QChar c) {
        const QChar::Script script = c.script();
        return c.isLetter() && (script == QChar::Script_Latin || script == QChar::Script_Cyrillic || script == QChar::Script_Greek);
    };
    for (qsizetype at = wanted; at >= 2 && at > wanted - kPartStep; --at) {
        if (whole[at - 1] == QLatin1Char(' ') && alphabetic(whole[at - 2]) && alphabetic(whole[at])) return at;
    }
    return wanted - wanted % kPartStep;
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    installAccessibleTextBox();
    setMaxLength(std::numeric_limits<int>::max());  // no length limit
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::StrongFocus);
    limitUndoHistory(*this);
    QObject::connect(this, &QLineEdit::cursorPositionChanged, this, [this] { restartBlink(); });
    QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        before_ = {};
        const bool wasLong = std::exchange(heldLong_, now.size() > kLongText);
#if defined(__GLIBC__)
        // glibc keeps freed memory amid the heap for the process; a long
        // text's layout leaves megabytes of it.
        if (wasLong && !heldLong_) malloc_trim(0);
#else
        static_cast<void>(wasLong);
#endif
    });
}

QSize TextBox::textRoom() const {
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return textRoom(size(), frame);
}

void TextBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) followFontForBold();  // the bold's pen follows the font's size
}

struct TextBox::Shown {
    qsizetype from = 0;                    // where the laid-out part starts in the text
    std::unique_ptr<QTextLayout> layout;   // that part, on one line
    QRect contents;                        // the clip: the line edit's contents
    QPointF origin;                        // where the part's layout is drawn from
    int lineLeft = 0;                      // where the text's line starts
};

// The fraction of a pixel at which the text's whole line reaches the part's
// start. Qt's line edit
// lays its whole text out on one line, each glyph at the sum of the advances
// before it, and with fonts of fractional advances that sum is seldom a
// whole number; a part laid out alone starts at 0 instead. Measuring means
// shaping all of the text ahead, about 0.4 microseconds a character, so
// beyond kMeasuredAhead characters it is left at 0 (the glyphs then stand
// less than a pixel from where Qt's line would have them). Kept until the
// text, the part's start, the font or the direction changes.
qreal TextBox::fractionAhead(const QString& whole, qsizetype from) const {
    if (from == 0 || from > kMeasuredAhead) return 0;
    if (before_.from != from || before_.font != font() || before_.direction != layoutDirection()) {
        QTextLayout ahead(asTheLineEditShowsIt(whole.left(from)), font());
        QTextOption option = ahead.textOption();
        option.setTextDirection(layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        ahead.setTextOption(option);
        ahead.beginLayout();
        const QTextLine line = ahead.createLine();
        ahead.endLayout();
        const qreal width = line.naturalTextWidth();
        before_ = {from, font(), layoutDirection(), width - std::floor(width)};
    }
    return before_.fraction;
}

// Placed as Qt's line edit places its text (the same margins, vertical
// alignment and ascent), and scrolled as it scrolls a text typed at its end:
// the cursor at the right edge, or the text's start at the left one.
TextBox::Shown TextBox::shownPart() const {
    Shown shown;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    shown.contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());

    const QString whole = text();
    const qsizetype cursor = cursorPosition();
    qsizetype from = partStart(whole, std::max<qsizetype>(0, cursor - kShownAround));
    qsizetype to = std::min(whole.size(), cursor + kShownAround);
    if (from > 0 && whole[from].isLowSurrogate()) --from;  // never half a character
    if (to < whole.size() && whole[to].isLowSurrogate()) ++to;
    const QString part = asTheLineEditShowsIt(whole.mid(from, to - from));
    shown.from = from;
    shown.layout = std::make_unique<QTextLayout>(part, font());
    QTextOption option = shown.layout->textOption();
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    shown.layout->setTextOption(option);
    if (boldStroke_ > 0) shown.layout->setFormats({boldFormat(part.size())});
    shown.layout->beginLayout();
    QTextLine line = shown.layout->createLine();
    shown.layout->endLayout();

    const QFontMetrics metrics = fontMetrics();
    const QRect& r = shown.contents;
    const int lineHeight = std::max(metrics.boundingRect(part).height(), metrics.height());
    int top = r.y() + (r.height() - lineHeight + 1) / 2;
    if (alignment() & Qt::AlignTop) top = r.y() + kVerticalMargin;
    else if (alignment() & Qt::AlignBottom) top = r.y() + r.height() - lineHeight - kVerticalMargin;
    shown.lineLeft = r.x() + kHorizontalMargin;
    const int width = r.width() - 2 * kHorizontalMargin;
    // Where the whole line would have the part, and so its cursor.
    const qreal fraction = fractionAhead(whole, from);
    const int cursorX = qRound(fraction + line.cursorToX(int(cursor - from)));
    const int scroll = (from == 0 && cursorX < width) ? 0 : cursorX - width + 1;
    shown.origin = QPointF(shown.lineLeft - scroll + fraction, top - (qRound(line.ascent()) - metrics.ascent()));
    return shown;
}

void TextBox::paintEvent(QPaintEvent* event) {
    if (!paintsItself()) return QLineEdit::paintEvent(event);
    paintOwn();
}

void TextBox::paintOwn() {
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const Shown shown = shownPart();
    painter.setClipRect(shown.contents);
    const QPointF origin = shown.origin;
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        const qsizetype partLength = shown.layout->text().size();
        const qsizetype start = std::max<qsizetype>(selectionStart() - shown.from, 0);
        const qsizetype end = std::min<qsizetype>(selectionStart() + selectionLength() - shown.from, partLength);
        if (start < end) {
            QTextLayout::FormatRange range;
            range.start = int(start);
            range.length = int(end - start);
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selections << range;
        }
    }
    painter.setPen(palette().color(QPalette::Text));
    shown.layout->draw(&painter, origin, selections, shown.contents);
    if (hasFocus() && !hasSelectedText() && (isLong() || cursorShown_)) {
        // A long text's drawn steadily: the blink's state is the line edit's own.
        shown.layout->drawCursor(&painter, origin, int(cursorPosition() - shown.from),
                                 style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
    }
}

int TextBox::positionAt(const QPoint& point) const {
    const Shown shown = shownPart();
    const QTextLine line = shown.layout->lineAt(0);
    return int(shown.from) + line.xToCursor(point.x() - shown.origin.x());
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
        if (pasted.size() > kLongText) {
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

void TextBox::mousePressEvent(QMouseEvent* event) {
    if (!paintsItself() || event->button() != Qt::LeftButton) return QLineEdit::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const int position = positionAt(event->position().toPoint());
    if (event->modifiers() & Qt::ShiftModifier) {
        const int anchor = hasSelectedText() ? (cursorPosition() == selectionStart() ? selectionEnd() : selectionStart())
                                             : cursorPosition();
        setSelection(anchor, position - anchor);
        dragAnchor_ = anchor;
    } else {
        setCursorPosition(position);
        dragAnchor_ = position;
    }
    event->accept();
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
    if (!paintsItself() || !(event->buttons() & Qt::LeftButton) || dragAnchor_ < 0) return QLineEdit::mouseMoveEvent(event);
    const int position = positionAt(event->position().toPoint());
    setSelection(dragAnchor_, position - dragAnchor_);
    event->accept();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!paintsItself() || event->button() != Qt::LeftButton) return QLineEdit::mouseDoubleClickEvent(event);
    setCursorPosition(positionAt(event->position().toPoint()));
    cursorWordBackward(false);
    cursorWordForward(true);
    event->accept();
}

void TextBox::takeCaption(const PreparedCaption& caption) { setFittedSize(*this, caption.points); }

}  // namespace window
