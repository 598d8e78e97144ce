#include "window/accessibility/result_announcement.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtGlobal>

namespace window {

ResultNotice::ResultNotice(QLineEdit& result) : QWidget(&result) {
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ResultNotice::tell(const QString& words) {
    // A notification is presented when it comes into view: out of it first.
    hide();
    setAccessibleName(words);
    show();
}

void announceResult(QLineEdit& result) {
    if (!QAccessible::isActive() || result.text().isEmpty()) return;
    // Words only: a screen reader reads a colon out as a word.
    const QString words = QStringLiteral("%1 %2").arg(result.accessibleName(), result.text());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&result, words);
    QAccessible::updateAccessibility(&event);
#else
    auto* notice = result.findChild<ResultNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice) notice = new ResultNotice(result);
    notice->tell(words);
#endif
}

}  // namespace window
