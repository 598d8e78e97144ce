// A bound on what a text box's undo history holds.
#pragma once

class QLineEdit;

namespace window {

// Qt's line edit keeps one undo step for every character inserted or
// removed, with no limit, and gives the memory up only when its text is set:
// each paste of a million characters kept about 30 MB more, and pasting the
// same text again and again grew the process without bound. Once the edits
// since the last clean start come to more than a budget of characters
// (kUndoBudget), the history is dropped (the text stays as it is, with its
// cursor); so typing, and the Ctrl+Z of what was typed, work as ever, while
// a huge paste is not undoable.
void limitUndoHistory(QLineEdit& edit);

inline constexpr int kUndoBudget = 100'000;

// Work-around. Seen: Qt 6.4 (Debian 12). Shown by
// window.undoKeepsWhatIsTypedAndNoHugePaste; the memory by scripts/bench
// memory. Goes when Qt bounds the history itself, which scripts/bench memory
// without the limit would show (the memory flat over its four pastes).

}  // namespace window
