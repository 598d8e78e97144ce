// Holding back what Qt tells assistive technology of a text box's selection,
// for the text box's focus events on Qt before 6.8 (text_box.h, which says
// where the fault was seen, the test that shows it and when this goes).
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
