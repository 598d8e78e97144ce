// Work-around: the result's notice, how a result and "Поля очищены" are told
// to a screen reader on Qt before 6.8, which has no announcement.
//
// Qt 6.4 has no announcement, and a screen reader says nothing of a text that
// changes away from the focus (Orca: "not being presented due to lack of
// cause"); what it does present wherever the focus is, is a notification
// coming into view. There the result field holds a ResultNotice, shown anew
// with each word. Orca 43 speaks such a notification by its role and name and
// the labels inside it, and puts on its braille line and in its list of
// notifications the labels alone: the words are a label inside the notice,
// which itself has no name (a label of the notification's own name is left
// out), or the braille display would flash an empty line.
//
// Built for Qt before 6.8 alone. Seen: Qt 6.4 with Orca 43 (Debian 12). Shown
// by accessibility.screenReaderUsesTheWindow and
// accessibility.orcaSpeaksTheWindow (the speech, the braille line and Orca's
// list of notifications). Goes with Debian 12.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace window {

// An invisible child of the result field (no size, no focus) that assistive
// technology knows as a notification (accessibility.cpp gives it the role),
// holding a label with the latest word.
class ResultNotice final : public QWidget {
    Q_OBJECT

public:
    // Tells the words by the notice of the result field, made at its first word.
    static void tell(QLineEdit& result, const QString& words);

private:
    explicit ResultNotice(QLineEdit& result);
    QLabel* words_;
};

}  // namespace window
