// The part of a text box's text around its cursor: laid out, placed and
// scrolled as Qt's line edit places its text, painted, and mapped from the
// mouse; a long text's memory handed back.
#include "window/text_box/long_text_view.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

// The whole width of a text laid out on one line as Qt's line edit lays
// out its text.
qreal lineWidth(const QString& text, const QFont& font, Qt::LayoutDirection direction) {
    QTextLayout layout(asTheLineEditShowsIt(text), font);
    QTextOption option = layout.textOption();
    option.setTextDirection(direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.naturalTextWidth();
}

}  // namespace

LongTextView::LongTextView(const QLineEdit& box) : box_(box) {}

void LongTextView::followText(const QString& now) {
    before_ = {};
    const bool wasLong = std::exchange(heldLong_, isLong(now));
#if defined(__GLIBC__)
    // glibc keeps freed memory amid the heap for the process; a long
    // text's layout leaves megabytes of it.
    if (wasLong && !heldLong_) malloc_trim(0);
#else
    static_cast<void>(wasLong);
#endif
}

struct LongTextView::Shown {
    qsizetype from = 0;                    // where the laid-out part starts in the text
    qsizetype to = 0;                      // and ends
    std::unique_ptr<QTextLayout> layout;   // that part, on one line
    QRect contents;                        // the clip: the line edit's contents
    QPointF origin;                        // where the part's layout is drawn from
    int lineLeft = 0;                      // where the text's line starts
};

// The fraction of a pixel at which the text's whole line reaches the part's
// start. Qt's line edit lays its whole text out on one line, each glyph at
// the sum of the advances before it, and with fonts of fractional advances
// that sum is seldom a whole number; a part laid out alone starts at 0
// instead. Measuring means shaping all of the text ahead, about 0.4
// microseconds a character, so beyond kMeasuredAhead characters it is left at
// 0 (the glyphs then stand less than a pixel from where Qt's line would have
// them). Kept until the text, the part's start, the font or the direction
// changes.
qreal LongTextView::fractionAhead(const QString& whole, qsizetype from) const {
    if (from == 0 || from > kMeasuredAhead) return 0;
    const QFont& font = box_.font();
    const Qt::LayoutDirection direction = box_.layoutDirection();
    if (before_.from != from || before_.font != font || before_.direction != direction) {
        const qreal width = lineWidth(whole.left(from), font, direction);
        before_ = {from, font, direction, width - std::floor(width)};
    }
    return before_.fraction;
}

// Placed as Qt's line edit places its text (the same margin, the line
// centred down the contents, the same ascent), and scrolled as it scrolls
// (partLeft).
LongTextView::Shown LongTextView::shownPart(const Look& look, bool painting) const {
    Shown shown;
    shown.contents = box_.style()->subElementRect(QStyle::SE_LineEditContents, &look.panel, &box_).marginsRemoved(box_.textMargins());

    const QString whole = box_.text();
    const qsizetype cursor = box_.cursorPosition();
    qsizetype from = partStart(whole, std::max<qsizetype>(0, cursor - kShownAround));
    qsizetype to = std::min(whole.size(), cursor + kShownAround);
    if (from > 0 && whole[from].isLowSurrogate()) --from;  // never half a character
    if (to < whole.size() && whole[to].isLowSurrogate()) ++to;
    const QString part = asTheLineEditShowsIt(whole.mid(from, to - from));
    shown.from = from;
    shown.to = to;
    shown.layout = std::make_unique<QTextLayout>(part, box_.font());
    QTextOption option = shown.layout->textOption();
    option.setTextDirection(box_.layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    shown.layout->setTextOption(option);
    if (look.format) {
        QTextLayout::FormatRange all;
        all.start = 0;
        all.length = int(part.size());
        all.format = *look.format;
        shown.layout->setFormats({all});
    }
    shown.layout->beginLayout();
    QTextLine line = shown.layout->createLine();
    shown.layout->endLayout();

    const QFontMetrics metrics = box_.fontMetrics();
    const QRect& r = shown.contents;
    const int lineHeight = std::max(metrics.boundingRect(part).height(), metrics.height());
    const int top = r.y() + (r.height() - lineHeight + 1) / 2;
    shown.lineLeft = r.x() + kHorizontalMargin;
    const qreal left = partLeft(whole, shown, fractionAhead(whole, from), painting);
    shown.origin = QPointF(shown.lineLeft + left, top - (qRound(line.ascent()) - metrics.ascent()));
    if (painting) scroll_ = {from, left};
    return shown;
}

// Qt's line edit keeps how far its text is scrolled from one paint to the
// next, and at each paint scrolls it on only as far as it must: a text that
// fits stands at the start; else a cursor beyond an edge is brought to that
// edge; else the text's end is kept at the right edge. Its mouse is mapped by
// the scroll of the last paint. The view keeps the scroll as the place of the
// last painted part's start, and so can tell it for a part that holds that
// place or starts a little after it; otherwise (no paint yet, or the cursor
// moved far) it scrolls as Qt's line edit would for a cursor from beyond the
// edge it moved across. All in whole pixels from the last placement, so the
// glyphs keep the fraction of a pixel that they have in the whole line.
qreal LongTextView::partLeft(const QString& whole, const Shown& shown, qreal fraction, bool painting) const {
    const QTextLine line = shown.layout->lineAt(0);
    const int width = shown.contents.width() - 2 * kHorizontalMargin;
    const qreal cursorInPart = line.cursorToX(int(box_.cursorPosition() - shown.from));

    qreal left = 0;
    bool known = false;
    if (scroll_.at >= shown.from && scroll_.at <= shown.to) {
        left = scroll_.x - line.cursorToX(int(scroll_.at - shown.from));
        known = true;
    } else if (scroll_.at >= 0 && scroll_.at < shown.from && shown.from - scroll_.at <= kShownAround) {
        left = scroll_.x + lineWidth(whole.mid(scroll_.at, shown.from - scroll_.at), box_.font(), box_.layoutDirection());
        known = true;
    } else if (scroll_.at > shown.to) {
        left = fraction - qRound(fraction + cursorInPart);  // the cursor came from beyond the left edge
    } else if (shown.from > 0) {
        left = fraction + (width - 1) - qRound(fraction + cursorInPart);  // from beyond the right edge
    }
    if (known && !painting) return left;

    const bool all = shown.from == 0 && shown.to == whole.size();
    const int cursorX = qRound(left + cursorInPart);
    const int endX = qRound(left + line.naturalTextWidth());
    if (all && qRound(line.naturalTextWidth()) + 1 <= width) return 0;
    if (cursorX >= width) return left + (width - 1 - cursorX);
    if (cursorX < 0) return left - cursorX;
    if (shown.to == whole.size() && endX + 1 < width) return left + (width - 2 - endX);
    if (shown.from == 0 && left > 0) return 0;
    return left;
}

void LongTextView::paint(QPainter& painter, const Look& look, bool cursorShown) const {
    box_.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &look.panel, &painter, &box_);

    const Shown shown = shownPart(look, true);
    painter.setClipRect(shown.contents);
    const QPointF origin = shown.origin;
    const QPalette& palette = box_.palette();
    QList<QTextLayout::FormatRange> selections;
    if (box_.hasSelectedText()) {
        const qsizetype partLength = shown.layout->text().size();
        const qsizetype start = std::max<qsizetype>(box_.selectionStart() - shown.from, 0);
        const qsizetype end = std::min<qsizetype>(box_.selectionStart() + box_.selectionLength() - shown.from, partLength);
        if (start < end) {
            QTextLayout::FormatRange range;
            range.start = int(start);
            range.length = int(end - start);
            range.format.setBackground(palette.brush(QPalette::Highlight));
            range.format.setForeground(palette.brush(QPalette::HighlightedText));
            if (look.format && look.format->hasProperty(QTextFormat::TextOutline)) {
                // The selected text all in the selection's colour, as Qt shows a
                // selected bold: its outlines too, not those of the text around.
                QPen outline = look.format->textOutline();
                outline.setColor(palette.color(QPalette::HighlightedText));
                range.format.setTextOutline(outline);
            }
            selections << range;
        }
    }
    painter.setPen(palette.color(QPalette::Text));
    shown.layout->draw(&painter, origin, selections, shown.contents);
    if (box_.hasFocus() && !box_.hasSelectedText() && (isLong(box_.text()) || cursorShown)) {
        // A long text's drawn steadily: the blink's state is the line edit's own.
        shown.layout->drawCursor(&painter, origin, int(box_.cursorPosition() - shown.from),
                                 box_.style()->pixelMetric(QStyle::PM_TextCursorWidth, &look.panel, &box_));
    }
}

int LongTextView::positionAt(const QPoint& point, const Look& look) const {
    const Shown shown = shownPart(look, false);
    const QTextLine line = shown.layout->lineAt(0);
    return int(shown.from) + line.xToCursor(point.x() - shown.origin.x());
}

}  // namespace window
