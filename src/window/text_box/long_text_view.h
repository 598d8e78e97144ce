// What a text box paints of a long text, how that part is measured, and where
// the mouse points in it.
#pragma once

#include <optional>

#include <QFont>
#include <QPoint>
#include <QString>
#include <QTextCharFormat>
#include <QtGlobal>

class QLineEdit;
class QPainter;
class QStyleOptionFrame;

namespace window {

// Qt's line edit measures the bounding box of its whole text at every paint,
// shaping every character anew: a paste of 10 million characters of mixed
// scripts cost 3.4 s a paint, and the cursor's blinking asks for a paint
// twice a second, so the window stopped answering. Beyond kLongText
// characters a text box paints, and maps the mouse to, only the part of its
// text around the cursor, through this view; the text itself, its editing and
// what the commands read stay Qt's line edit's, whole and exact. When a long
// text gives way to a short one ("очистить", a result), the memory its
// layout took is handed back to the system, which the C library would
// otherwise keep.
//
// The part is laid out and placed as Qt's line edit lays out and places its
// text, so a box that paints a short text itself (a heading in a bold the
// box draws, bold_heading.h) paints it through the view too: the part is
// then the whole text.
//
// Work-around, the long-text view. Seen: Qt 6.4 (Debian 12), 3.4 s a paint
// for 10 million characters. Shown by window.longTextLooksAsItsShownPart,
// window.clickPlacesTheCursorWhereItPoints, window.clicksSelectAsQtsLineEdit
// and window.pasteGoesInWholeOverTheSelection; the figures by scripts/bench long
// window. Goes when a plain line edit paints such a text in a few
// milliseconds on every supported Qt, which scripts/bench window without the
// view would show.
// Work-around, the memory handed back (malloc_trim). Seen: glibc 2.36
// (Debian 12) keeps the freed layout's memory amid its heap. Shown by
// scripts/bench memory (bench/window_paste_memory.cpp): 28 MB after
// "очистить" against 23 MB for the window before the pastes; no test. Not a
// fault of Qt: it stays while the C library keeps such memory, which
// scripts/bench memory without the trim would show.
class LongTextView {
public:
    static constexpr qsizetype kLongText = 20'000;
    // Up to this many characters ahead of the painted part, its glyphs stand
    // where Qt's line edit would have them in its line of the whole text, to
    // the fraction of a pixel.
    static constexpr qsizetype kMeasuredAhead = 100'000;

    // Qt's line edit keeps this much room between its contents and its text, across.
    static constexpr int kHorizontalMargin = 2;

    static bool isLong(const QString& text) { return text.size() > kLongText; }

    // The view of a line edit that outlives it (the text box that holds it).
    explicit LongTextView(const QLineEdit& box);

    // How the box asks for its text to be drawn: its style's option for the
    // panel (the line edit's own), and the format of all its text where it
    // has one (the drawn bold).
    struct Look {
        const QStyleOptionFrame& panel;
        std::optional<QTextCharFormat> format;
    };

    // Paints the box as Qt's line edit paints it: the panel, the part of the
    // text around the cursor, the selection within it, and where the box has
    // the focus and no selection, the cursor: steadily in a long text (the
    // line edit's own blink asks for the paints), where cursorShown says in a
    // short one.
    void paint(QPainter& painter, const Look& look, bool cursorShown) const;

    // The cursor position nearest to a point, in the box's coordinates, as
    // paint() showed the text last (Qt's line edit, too, maps the mouse by
    // the scroll of its last paint).
    int positionAt(const QPoint& point, const Look& look) const;

    // Follows the box's text (its textChanged): what was measured of the
    // text before is forgotten, and a long text's memory handed back when a
    // short one takes its place.
    void followText(const QString& now);

private:
    struct Shown;  // the part of the text that is painted, and where
    // painting: the part as paint() shows it now, which keeps its scroll.
    Shown shownPart(const Look& look, bool painting) const;
    qreal fractionAhead(const QString& whole, qsizetype from) const;
    // Where the part's layout is drawn from across, in the box: as the last
    // paint scrolled the text, if it can be told for this part; and, when
    // painting, scrolled on from there as Qt's line edit scrolls its text.
    qreal partLeft(const QString& whole, const Shown& shown, qreal fraction, bool painting) const;

    const QLineEdit& box_;
    struct Ahead {
        qsizetype from = -1;
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qreal fraction = 0;
    };
    mutable Ahead before_;  // the last part's fractionAhead and what it was measured for
    // The scroll of the last paint, as Qt's line edit keeps its own from one
    // paint to the next: the text's position `at` (the painted part's start)
    // stood `x` pixels right of the line's start; at < 0 before a first paint.
    struct Scroll {
        qsizetype at = -1;
        qreal x = 0;
    };
    mutable Scroll scroll_;
    bool heldLong_ = false;
};

}  // namespace window
