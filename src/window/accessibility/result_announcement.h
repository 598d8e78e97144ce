// The word to assistive technology that a command has done its work: a
// screen reader says "Результат 7" or "Поля очищены" after a press, while the
// focus stays on the button.
#pragma once

#include <QWidget>

class QLineEdit;

namespace window {

// Says the result field's new text ("Результат 7") to assistive technology.
// Qt 6.8 and later send it as an announcement. Qt 6.4 has none, and a screen
// reader says nothing of a text that changes away from the focus (Orca: "not
// being presented due to lack of cause"); what it does present wherever the
// focus is, is a notification coming into view. There the result field holds
// a ResultNotice, shown anew with each result.
//
// Work-around, the notice (for results and "Поля очищены" alike): built for
// Qt before 6.8 alone. Seen: Qt 6.4 with Orca 43 (Debian 12). Shown by accessibility.screenReaderUsesTheWindow and
// accessibility.orcaSpeaksTheWindow. The notice goes with Qt 6.4 (Debian 12);
// the announcement is how Qt 6.8 and later speak a result, and stays.
void announceResult(QLineEdit& result);

// Says that the fields are empty ("Поля очищены") once "очистить" has emptied
// them, the same way and from the same field as a result is said, so that the
// press is answered as a computing one is.
void announceCleared(QLineEdit& result);

// An invisible child of the result field (no size, no focus) that assistive
// technology knows as a notification named after the latest word.
class ResultNotice final : public QWidget {
    Q_OBJECT

public:
    explicit ResultNotice(QLineEdit& result);
    void tell(const QString& words);
};

}  // namespace window
