#include "window/text_box.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QMetaObject>

namespace window {
namespace {

// While it lives, keeps back what Qt tells assistive technology of one
// object's text selection, and hands every other event on as Qt would. Qt
// lets one function take all its accessibility events; this one gives each
// other event back to the function before it (Qt's own delivery, when there
// was none) by putting that back for the time of the call.
class SelectionNewsHeld {
public:
    explicit SelectionNewsHeld(const QObject* object) {
        object_ = object;
        heard_ = false;
        previous_ = QAccessible::installUpdateHandler(&deliver);
    }
    ~SelectionNewsHeld() {
        QAccessible::installUpdateHandler(previous_);
        object_ = nullptr;
    }
    SelectionNewsHeld(const SelectionNewsHeld&) = delete;
    SelectionNewsHeld& operator=(const SelectionNewsHeld&) = delete;

    // Whether Qt had news of the selection that was kept back.
    bool heard() const { return heard_; }

private:
    static void deliver(QAccessibleEvent* event) {
        if (event->type() == QAccessible::TextSelectionChanged && event->object() == object_) {
            heard_ = true;
            return;
        }
        QAccessible::installUpdateHandler(previous_);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&deliver);
    }

    static inline const QObject* object_ = nullptr;
    static inline bool heard_ = false;
    static inline QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::focusInEvent(QFocusEvent* event) {
    bool selected = false;
    {
        SelectionNewsHeld held(this);
        QLineEdit::focusInEvent(event);
        selected = held.heard();
    }
    // Qt tells of the focus once this event has been handled.
    if (selected) QMetaObject::invokeMethod(this, [this] { tellSelection(); }, Qt::QueuedConnection);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    SelectionNewsHeld held(this);
    QLineEdit::focusOutEvent(event);
}

void TextBox::tellSelection() {
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    QAccessibleTextSelectionEvent event(this, start, start + int(selectedText().size()));
    event.setCursorPosition(cursorPosition());
    QAccessible::updateAccessibility(&event);
}

}  // namespace window
