// Keeping Qt's word of a text box's selection from assistive technology while
// its focus changes.
#include "window/debian12/selection_news.h"

#include <QAccessible>
#include <QLineEdit>

namespace window {
namespace {

// Qt lets one function take all its accessibility events. The held object's
// selection news stops here; every other event goes back to the function
// before this one (Qt's own delivery, when there was none), which is put
// back for the time of the call.
const QObject* heldObject = nullptr;
bool heardNews = false;
QAccessible::UpdateHandler previousHandler = nullptr;

void deliver(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextSelectionChanged && event->object() == heldObject) {
        heardNews = true;
        return;
    }
    QAccessible::installUpdateHandler(previousHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&deliver);
}

}  // namespace

SelectionNewsHeld::SelectionNewsHeld(const QObject& object) {
    heldObject = &object;
    heardNews = false;
    previousHandler = QAccessible::installUpdateHandler(&deliver);
}

SelectionNewsHeld::~SelectionNewsHeld() {
    QAccessible::installUpdateHandler(previousHandler);
    heldObject = nullptr;
}

bool SelectionNewsHeld::heard() const { return heardNews; }

void tellSelection(QLineEdit& edit) {
    const int start = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    QAccessibleTextSelectionEvent event(&edit, start, start + int(edit.selectedText().size()));
    event.setCursorPosition(edit.cursorPosition());
    QAccessible::updateAccessibility(&event);
}

}  // namespace window
