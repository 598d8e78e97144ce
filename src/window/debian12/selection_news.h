// Holding back what Qt 6.4 tells assistive technology of a text box's
// selection while its focus changes: built for Qt before 6.8 alone.
//
// Reached by Tab or Shift+Tab, a line edit selects its text, and leaving it
// clears the selection. Qt 6.4 tells assistive technology of the new
// selection before it tells of the focus, so a screen reader speaks the text
// and "выделен" for a box not yet reached, then again with the focus; and it
// says "Текст не выделен" for the box the user leaves, over the next
// control's name. A text box (text_box.cpp) holds that news back in its
// focus events, and tells of the selection that the focus makes after the
// focus, and not of the one cleared as the focus leaves: the user did not
// unselect anything, and a screen reader asks for the selection again when
// it comes back.
//
// Work-around, the selection news. Seen: Qt 6.4 with Orca 43 (Debian 12),
// which said the text and "выделен" twice and "Текст не выделен" for the box
// left. Qt 6.8 with Orca 48 (Debian 13) and Qt 6.11 with Orca 51 (testing)
// speak each field once without it, so it is built and used on Qt before 6.8
// alone. Shown by accessibility.orcaSpeaksTheWindow ("выделен" once, never
// "не выделен"); no offscreen test. Goes with Qt 6.4 (Debian 12).
#pragma once

class QLineEdit;
class QObject;

namespace window {

// While it lives, keeps back what Qt tells assistive technology of one
// object's text selection, and hands every other event on as Qt would.
// One at a time, on the window's thread.
class SelectionNewsHeld {
public:
    explicit SelectionNewsHeld(const QObject& object);
    ~SelectionNewsHeld();
    SelectionNewsHeld(const SelectionNewsHeld&) = delete;
    SelectionNewsHeld& operator=(const SelectionNewsHeld&) = delete;

    // Whether Qt had news of the selection that was kept back.
    bool heard() const;
};

// Tells assistive technology of the line edit's selection as it is now.
void tellSelection(QLineEdit& edit);

}  // namespace window
