// Saying a new result to assistive technology: an announcement from Qt 6.8 on,
// a notification before (debian12/result_notice.h).
#include "window/accessibility/result_announcement.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "window/debian12/result_notice.h"
#endif

namespace window {
namespace {

// Said once by a screen reader, whatever has the focus: an announcement where
// Qt makes them, else the result notice.
void announce(QLineEdit& result, const QString& words) {
    if (!QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&result, words);
    QAccessible::updateAccessibility(&event);
#else
    ResultNotice::tell(result, words);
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
