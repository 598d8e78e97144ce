// The window's text box: Qt's line edit, which paints a text of any length
// without stopping the window, draws a bold that its font has no face for,
// and tells assistive technology of the focus before the selection that the
// focus makes.
#pragma once

#include <QBasicTimer>
#include <QLineEdit>
#include <QTextLayout>
#include <QtGlobal>


namespace window {

struct PreparedCaption;

// Qt's line edit measures the bounding box of its whole text at every paint,
// shaping every character anew: a paste of 10 million characters of mixed
// scripts cost 3.4 s a paint, and the cursor's blinking asks for a paint
// twice a second, so the window stopped answering. Beyond kLongText
// characters a TextBox paints, and maps the mouse to, only the part of its
// text around the cursor; the text itself, its editing and what the
// commands read stay Qt's line edit's, whole and exact. A paste from the
// keyboard beyond that length is put in at once, rather than character by
// character into an undo history (see undo_limit.h). When a long text gives
// way to a short one ("очистить", a result), the memory its layout took is
// handed back to the system, which the C library would otherwise keep.
//
// Work-around, the long-text view. Seen: Qt 6.4 (Debian 12), 3.4 s a paint
// for 10 million characters. Shown by window.longTextLooksAsItsShownPart,
// window.clickPlacesTheCursorWhereItPoints and
// window.pasteGoesInWholeOverTheSelection; the figures by scripts/bench long
// window. Goes when a plain line edit paints such a text in a few
// milliseconds on every supported Qt, which scripts/bench window without the
// view would show.
// Work-around, the memory handed back (malloc_trim). Seen: glibc 2.36
// (Debian 12) keeps the freed layout's memory amid its heap. Shown by
// scripts/bench memory (bench/window_paste_memory.cpp): 28 MB after
// "очистить" against 23 MB for the window before the pastes; no test. Not a
// fault of Qt: it stays while the C library keeps such memory, which
// scripts/bench memory without the trim would show.
//
// Reached by Tab or Shift+Tab, a line edit selects its text, and leaving it
// clears the selection. Qt tells assistive technology of the new selection
// before it tells of the focus, so a screen reader speaks the text and
// "выделен" for a box not yet reached, then again with the focus; and it
// says "Текст не выделен" for the box the user leaves, over the next
// control's name. A TextBox tells of the selection that the focus makes
// after the focus, and not of the one cleared as the focus leaves: the user
// did not unselect anything, and a screen reader asks for the selection
// again when it comes back.
//
// Work-around, the selection news (selection_news.h). Seen: Qt 6.4 with Orca
// 43 (Debian 12), which said the text and "выделен" twice and "Текст не
// выделен" for the box left. Qt 6.8 with Orca 48 (Debian 13) and Qt 6.11 with
// Orca 51 (testing) speak each field once without it, so it is used on Qt
// before 6.8 alone, as the result notice is. Shown by
// accessibility.orcaSpeaksTheWindow ("выделен" once, never "не выделен"); no
// offscreen test. Goes with Qt 6.4 (Debian 12).
//
// Where its font is bold without a bold face (the headings), a TextBox paints
// its text itself as it paints a long one, in the bold of
// drawn_text/stroked_bold.h: pixel for pixel what Qt's line edit draws for a
// text whose format strokes its outlines (bold_text.cpp).
//
// A TextBox makes itself what the window's text boxes are: no length limit,
// a bounded undo history (undo_limit.h), its own accessible interface
// (accessible_text_box.h, chosen by its type, which Q_OBJECT gives it), and
// the self-drawn bold.
class TextBox final : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    static constexpr qsizetype kLongText = 20'000;
    // Up to this many characters ahead of the painted part, its glyphs stand
    // where Qt's line edit would have them in its line of the whole text, to
    // the fraction of a pixel.
    static constexpr qsizetype kMeasuredAhead = 100'000;
    // Qt's line edit keeps this much room between its frame and its text.
    static constexpr int kHorizontalMargin = 2;
    static constexpr int kVerticalMargin = 1;

    // The room for the text: inside the frame, and inside the margins across.
    QSize textRoom() const;
    // The same for a box of that size and frame width, before the box is made.
    static QSize textRoom(const QSize& boxSize, int frame) {
        return boxSize - QSize(2 * (frame + kHorizontalMargin), 2 * frame);
    }

    // A heading's size fitted for its font and room (drawn_text/prepared_captions.h),
    // before its first paint.
    void takeCaption(const PreparedCaption& caption);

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
    struct Shown;  // the part of the text that is painted, and where
    Shown shownPart() const;
    bool isLong() const { return text().size() > kLongText; }
    int positionAt(const QPoint& point) const;
    qreal fractionAhead(const QString& whole, qsizetype from) const;
    // Long texts and the bold are painted by the box itself, with the mouse
    // mapped to what it paints; any other text by Qt's line edit.
    bool paintsItself() const { return isLong() || paintsBold(); }
    void paintOwn();

    // The bold (bold_text.cpp).
    void followFontForBold();
    bool paintsBold() const;
    QTextLayout::FormatRange boldFormat(qsizetype length) const;
    void restartBlink();
    qreal boldStroke_ = 0;  // the pen's width; 0 where the font is drawn as it is
    QString composition_;   // an input method's, while it lasts
    QBasicTimer blink_;
    bool cursorShown_ = true;

    int dragAnchor_ = -1;
    struct Ahead {
        qsizetype from = -1;
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qreal fraction = 0;
    };
    mutable Ahead before_;  // the last part's fractionAhead and what it was measured for
    bool heldLong_ = false;
};

}  // namespace window
