// What assistive technology reads of a text box: its text, caret and
// selection, and where its characters lie as the box paints them.
#pragma once

#include <QAccessibleWidget>

namespace window {

class TextBox;

// A text box to assistive technology, as Qt's line edit presents itself, for
// the window's text boxes, which show their text as it is (no password
// echo) and paint a long one in part (long_text_view.h): where a character
// lies and which one is at a point follow what the box paints, also a long
// text's part, on every Qt. On Qt before 6.8 its text is one run of
// attributes (debian12/one_run_of_attributes.h); from 6.8 on it answers the
// runs as Qt's line edit does.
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
// its type; once for the process, as it is set up (app/process_set_up.h),
// before Qt can ask for a text box's interface.
void installAccessibleTextBox();

}  // namespace window
