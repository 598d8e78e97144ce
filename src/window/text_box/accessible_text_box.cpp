// A text box's accessible interface, and the factory that gives it to every
// TextBox.
#include "window/text_box/accessible_text_box.h"

#include <mutex>

#include <QAccessible>
#include <QFontMetrics>
#include <QtGlobal>

#include "window/text_box/text_box.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "window/debian12/one_run_of_attributes.h"
#endif

namespace window {
namespace {

// Qt asks each factory for an object's interface under each class name of
// the object, its own first: a TextBox is known by its type at the first ask.
QAccessibleInterface* textBoxInterface(const QString&, QObject* object) {
    auto* box = qobject_cast<TextBox*>(object);
    return box ? new AccessibleTextBox(box) : nullptr;
}

}  // namespace

void installAccessibleTextBox() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(textBoxInterface); });
}

AccessibleTextBox::AccessibleTextBox(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

TextBox* AccessibleTextBox::edit() const { return static_cast<TextBox*>(widget()); }

void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTextBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = edit()->isReadOnly();
    state.editable = !edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString AccessibleTextBox::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) return edit()->text();
    return QAccessibleWidget::text(type);
}

void AccessibleTextBox::setText(QAccessible::Text type, const QString& text) {
    if (type == QAccessible::Value) {
        edit()->setText(text);
        return;
    }
    QAccessibleWidget::setText(type, text);
}

void AccessibleTextBox::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + int(edit()->selectedText().size());
}

int AccessibleTextBox::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

// A line edit has one selection at most: a new one takes its place.
void AccessibleTextBox::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AccessibleTextBox::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) edit()->deselect();
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) edit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::cursorPosition() const { return edit()->cursorPosition(); }

void AccessibleTextBox::setCursorPosition(int position) { edit()->setCursorPosition(position); }

QString AccessibleTextBox::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) return {};
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::characterCount() const { return int(edit()->text().size()); }

QRect AccessibleTextBox::characterRect(int offset) const {
    const QString shown = edit()->text();
    if (offset < 0 || offset >= shown.size()) return {};
    // A line edit says where its characters lie only through the cursor
    // position nearest to a point: going right, it passes from offset to
    // offset + 1 at the middle of the character, wherever the text is
    // scrolled to. Searched within ±2^24 pixels (Qt lays text out in fixed
    // point, 2^25 pixels at most); a character that the search does not find
    // there is not laid out (the far part of a long text) and has no place.
    const int y = edit()->height() / 2;
    constexpr int kFar = 1 << 24;
    int left = -kFar, right = kFar;  // left gives offset or less, right more
    if (edit()->positionNear(QPoint(left, y)) > offset || edit()->positionNear(QPoint(right, y)) <= offset) return {};
    while (right - left > 1) {
        const int middle = left + (right - left) / 2;
        (edit()->positionNear(QPoint(middle, y)) > offset ? right : left) = middle;
    }
    const QFontMetrics metrics(edit()->font());
    const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
    const QRect local(right - width / 2, (edit()->height() - metrics.height()) / 2, width, metrics.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleTextBox::offsetAtPoint(const QPoint& point) const {
    return edit()->positionNear(edit()->mapFromGlobal(point));
}

void AccessibleTextBox::scrollToSubstring(int startIndex, int endIndex) {
    // The box scrolls to show its cursor: first the end, then the start.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

QString AccessibleTextBox::attributes(int offset, int* startOffset, int* endOffset) const {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    return attributesAsOneRun(characterCount(), offset, startOffset, endOffset);
#else
    // No attributes: an empty run at the offset, as Qt's line edit answers.
    *startOffset = *endOffset = offset;
    return {};
#endif
}

void AccessibleTextBox::deleteText(int startOffset, int endOffset) {
    edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleTextBox::insertText(int offset, const QString& text) {
    edit()->setText(edit()->text().insert(offset, text));
}

void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString& text) {
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}

}  // namespace window
