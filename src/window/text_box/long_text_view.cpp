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
        QTextLayout ahead(asTheLineEditShowsIt(whole.left(from)), font);
        QTextOption option = ahead.textOption();
        option.setTextDirection(direction);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        ahead.setTextOption(option);
        ahead.beginLayout();
        const QTextLine line = ahead.createLine();
        ahead.endLayout();
        const qreal width = line.naturalTextWidth();
        before_ = {from, font, direction, width - std::floor(width)};
    }
    return before_.fraction;
}

// Placed as Qt's line edit places its text (the same margin, the line
// centred down the contents, the same ascent), and scrolled as it scrolls a text typed at its end:
// the cursor at the right edge, or the text's start at the left one.
LongTextView::Shown LongTextView::shownPart(const Look& look) const {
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
    const int width = r.width() - 2 * kHorizontalMargin;
    // Where the whole line would have the part, and so its cursor.
    const qreal fraction = fractionAhead(whole, from);
    const int cursorX = qRound(fraction + line.cursorToX(int(cursor - from)));
    const int scroll = (from == 0 && cursorX < width) ? 0 : cursorX - width + 1;
    shown.origin = QPointF(shown.lineLeft - scroll + fraction, top - (qRound(line.ascent()) - metrics.ascent()));
    return shown;
}

void LongTextView::paint(QPainter& painter, const Look& look, bool cursorShown) const {
    box_.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &look.panel, &painter, &box_);

    const Shown shown = shownPart(look);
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
    const Shown shown = shownPart(look);
    const QTextLine line = shown.layout->lineAt(0);
    return int(shown.from) + line.xToCursor(point.x() - shown.origin.x());
}

}  // namespace window
