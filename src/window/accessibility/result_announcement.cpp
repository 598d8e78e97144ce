// Saying a new result to assistive technology: an announcement from Qt 6.8 on,
// a notification before.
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

namespace {

// Said once by a screen reader, whatever has the focus: an announcement where
// Qt makes them, else the result notice.
void announce(QLineEdit& result, const QString& words) {
    if (!QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&result, words);
    QAccessible::updateAccessibility(&event);
#else
    auto* notice = result.findChild<ResultNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice) notice = new ResultNotice(result);
    notice->tell(words);
#endif
}

}  // namespace

// The field's name and its text, with no colon between: a screen reader reads
// a colon out as a word.
void announceResult(QLineEdit& result) {
    if (result.text().isEmpty()) return;
    announce(result, QStringLiteral("%1 %2").arg(result.accessibleName(), result.text()));
}

void announceCleared(QLineEdit& result) { announce(result, QStringLiteral("Поля очищены")); }

}  // namespace window
