// A message box named by its title and its text.
#include "window/debian12/box_named_with_text.h"

#include <QLabel>
#include <QMessageBox>

namespace window {

void nameBoxWithItsText(QMessageBox& box) {
    const QString text = box.text().simplified();
    box.setAccessibleName(box.windowTitle() + QStringLiteral(". ") + text);
    // The label that shows the text, named by it on one line too, so that
    // Orca 43 finds it in the box's name (and leaves it unsaid) where the
    // run-time error's text breaks its lines.
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->text() == box.text()) label->setAccessibleName(text);
    }
}

}  // namespace window
