// The bound on a text box's undo history.
#include "window/text_box/undo_limit.h"

#include <cstdlib>

#include <QLineEdit>
#include <QObject>

namespace window {
namespace {

// Counts, per text box, an upper bound of the undo steps that Qt keeps: an
// edit removes at most the selection it replaces and changes the length by
// the rest, and Qt keeps a step for every character of both.
class UndoHistoryLimit final : public QObject {
public:
    explicit UndoHistoryLimit(QLineEdit& edit) : QObject(&edit), edit_(edit), length_(int(edit.text().size())) {
        // Qt reports a change of text before the selection that it removed,
        // so the selection seen last is the one the change replaced.
        QObject::connect(&edit, &QLineEdit::selectionChanged, this, [this] { selection_ = edit_.selectionLength(); });
        QObject::connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) { changed(int(text.size())); });
    }

private:
    void changed(int length) {
        // A text set by a program (a result, "очистить", the drop below)
        // leaves no history; any other change does, the user's or clear()'s.
        if (!edit_.isUndoAvailable()) return startAfresh(length);
        steps_ += std::abs(length - length_) + 2LL * selection_ + 1;
        length_ = length;
        if (steps_ <= kUndoBudget) return;
        // Setting the text is the one way to drop Qt's history; the same
        // text is not laid out again.
        const int cursor = edit_.cursorPosition();
        const QString text = edit_.text();
        edit_.setText(text);
        edit_.setCursorPosition(cursor);
        startAfresh(length);
    }
    void startAfresh(int length) {
        steps_ = 0;
        length_ = length;
    }

    QLineEdit& edit_;
    int length_;
    int selection_ = 0;
    long long steps_ = 0;
};

}  // namespace

void limitUndoHistory(QLineEdit& edit) { new UndoHistoryLimit(edit); }

}  // namespace window
