// The result's notice: a notification that comes into view with each word.
#include "window/debian12/result_notice.h"

#include <QLabel>
#include <QLineEdit>

namespace window {

ResultNotice::ResultNotice(QLineEdit& result) : QWidget(&result), words_(new QLabel(this)) {
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    words_->setTextFormat(Qt::PlainText);
    hide();
}

void ResultNotice::tell(QLineEdit& result, const QString& words) {
    auto* notice = result.findChild<ResultNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice) notice = new ResultNotice(result);
    // A notification is presented when it comes into view: out of it first.
    notice->hide();
    notice->words_->setText(words);
    notice->show();
}

}  // namespace window
