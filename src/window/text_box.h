// The window's text box: Qt's line edit, but for what it tells assistive
// technology of its selection when the keyboard focus comes and goes.
#pragma once

#include <QLineEdit>

namespace window {

// Reached by Tab or Shift+Tab, a line edit selects its text, and leaving it
// clears the selection. Qt tells assistive technology of the new selection
// before it tells of the focus, so a screen reader speaks the text and
// "выделен" for a box not yet reached, then again with the focus; and it
// says "Текст не выделен" for the box the user leaves, over the next
// control's name. Here the news of the selection that the focus makes comes
// after the news of the focus, and the selection cleared as the focus leaves
// is no news at all: the user did not unselect anything, and a screen reader
// asks for the selection again when it comes back to the box.
class TextBox final : public QLineEdit {
public:
    explicit TextBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void tellSelection();
};

}  // namespace window
