// The word to assistive technology that a command has done its work: a
// screen reader says "Результат 7" or "Поля очищены" after a press, while the
// focus stays on the button.
#pragma once

class QLineEdit;

namespace window {

// Says the result field's new text ("Результат 7") to assistive technology.
// Qt 6.8 and later send it as an announcement. Qt 6.4 has none, and a screen
// reader says nothing of a text that changes away from the focus (Orca: "not
// being presented due to lack of cause"); what it does present wherever the
// focus is, is a notification coming into view: there the result field holds
// a notice, shown anew with each result (debian12/result_notice.h, for results
// and "Поля очищены" alike). The announcement is how Qt 6.8 and later speak a
// result, and stays.
void announceResult(QLineEdit& result);

// Says that the fields are empty ("Поля очищены") once "очистить" has emptied
// them, the same way and from the same field as a result is said, so that the
// press is answered as a computing one is.
void announceCleared(QLineEdit& result);

}  // namespace window
