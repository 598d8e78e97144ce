// What assistive technology reads of a text box: its text, caret and
// selection, and the runs of its text attributes, which Qt's own line edit
// reports in a way that costs a screen reader the last character.
#pragma once

#include <QAccessibleWidget>

namespace window {

class TextBox;

// A text box to assistive technology, as Qt's line edit presents itself but
// for one answer. Asked for the run of text attributes at an offset, Qt's
// line edit gives an empty run (k, k) at every k; a screen reader that joins
// the runs into the stretch of text it speaks (Orca 43 does, to pick a voice
// for each language) then ends one character short: "1,3333333333333" for
// "1,33333333333333". A text box draws its whole text in one font and colour,
// so here the whole text is one run, without attributes of its own.
// For the window's text boxes, which show their text as it is (no password
// echo), and paint a long one in part (text_box.h).
//
// Work-around, the one run of attributes. Seen: Qt 6.4 with Orca 43 (Debian
// 12); on Qt 6.8 with Orca 48 the fields were spoken whole. Shown by
// window.textBoxTextIsOneRun and accessibility.orcaSpeaksTheWindow. Goes with
// Qt 6.4 (Debian 12), or is gated on Qt before 6.8 once the Orca test passes
// there without it (not yet tried). The rest of the interface stays: where
// a character lies and which one is at a point follow what the box paints,
// also a long text's part, on every Qt.
class AccessibleTextBox final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextBox(TextBox* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& text) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    TextBox* edit() const;
};

// Makes every TextBox an AccessibleTextBox to assistive technology, chosen by
// its type; once for the process, by the first TextBox made (before Qt can
// ask for its interface).
void installAccessibleTextBox();

}  // namespace window
