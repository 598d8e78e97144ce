// The window's captions prepared on a thread of their own, and given to its
// controls as the window is shown.
#include "window/drawn_text/prepared_captions.h"

#include <utility>
#include <variant>

#include <QFontMetricsF>
#include <QStyle>
#include <QWidget>

#include "window/button/graphical_button.h"
#include "window/control_table.h"
#include "window/drawn_text/text_fitting.h"
#include "window/qt_text.h"
#include "window/text_box/text_box.h"

namespace window {
namespace {

bool isButton(const ControlRow& row) { return row.kind == ControlKind::Button; }

// A text box with a font of its own and a text: a heading, which is fitted to its room.
bool isHeading(const ControlRow& row) { return row.kind == ControlKind::TextBox && row.font && !row.text.empty(); }

// The font the row's control will have: the row's over the window's, at the
// window's resolution. A new one at each call, so that each thread has its own.
QFont controlFont(const ControlRow& row, const QWidget& window) {
    return QFont(row.font ? toQFont(*row.font).resolve(window.font()) : window.font(), &window);
}

// A heading's size: fitted as a text box lays its text out.
PreparedCaption prepareHeading(const QFont& font, const QString& text, const QSize& room) {
    return {fittingFont(font, text, room, FittedFor::TextBox).pointSizeF(), {}, {}, {}, {}};
}

}  // namespace

PreparedCaption prepareCaption(const QFont& font, bool ownFont, const QString& caption, const QSize& room,
                               qreal pixelRatio) {
    // Fitted where the font is the button's own; one of the theme's is left as it is.
    const QFont fitted = ownFont && !caption.isEmpty() ? fittingFont(font, caption, room, FittedFor::Button) : font;
    const DrawnFont drawn = drawnFont(fitted, FaceAsked::RegularUnhinted);
    PreparedCaption prepared;
    prepared.points = fitted.pointSizeF();
    prepared.shift = captionShift(drawn, caption, room);
    prepared.line = textLine(drawn, caption);
    prepared.image = textImage(drawn, caption, toQColor(kCaptionColor), pixelRatio, prepared.imageTopLeft);
    return prepared;
}

PreparedCaptions::PreparedCaptions(const QWidget& window) {
    const int frame = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, nullptr);
    auto makeJobs = [&] {
        std::vector<Job> made;
        for (std::size_t i = 0; i < kControls.size(); ++i) {
            const ControlRow& row = kControls[i];
            if (!isButton(row) && !isHeading(row)) continue;
            const QSize size = pixelRect(row).size();
            const QString text = isButton(row) ? toQString(core::commandRow(std::get<core::CommandId>(row.subject)).caption)
                                               : toQString(row.text);
            made.push_back({i, controlFont(row, window), text,
                            isButton(row) ? GraphicalButton::textRoom(size) : TextBox::textRoom(size, frame)});
        }
        return made;
    };
    jobs_ = makeJobs();

    // The text boxes' faces: the window's font, and the headings' as they
    // lay their texts out, whose advances the headings' fitting takes, so
    // that the captions' thread loads no hinted face of its own for them.
    (void)QFontMetricsF(window.font()).height();
    std::vector<qreal> laidOut(jobs_.size());
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        if (!isButton(kControls[jobs_[i].row])) laidOut[i] = QFontMetricsF(jobs_[i].font).horizontalAdvance(jobs_[i].caption);
    }

    prepared_ = std::async(std::launch::async, [work = makeJobs(), laidOut, pixelRatio = window.devicePixelRatioF()]() mutable {
        const std::vector<Job> jobs = std::move(work);  // the fonts end with the thread that used them
        std::vector<PreparedCaption> prepared;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            const Job& job = jobs[i];
            if (isButton(kControls[job.row])) {
                prepared.push_back(prepareCaption(job.font, kControls[job.row].font.has_value(), job.caption, job.room, pixelRatio));
            } else {
                const QFont fitted = fittingFont(job.font, job.caption, job.room, FittedFor::TextBox, laidOut[i]);
                prepared.push_back({fitted.pointSizeF(), {}, {}, {}, {}});
            }
        }
        return prepared;
    });
}

void PreparedCaptions::giveTo(QWidget& window) {
    const std::vector<PreparedCaption> prepared = prepared_.get();
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        const Job& job = jobs_[i];
        const ControlRow& row = kControls[job.row];
        auto* control = window.findChild<QWidget*>(toQString(row.name), Qt::FindDirectChildrenOnly);
        if (auto* button = dynamic_cast<GraphicalButton*>(control)) {
            const bool asPrepared = button->font() == job.font && button->textRoom() == job.room;
            button->takeCaption(asPrepared ? prepared[i]
                                           : prepareCaption(button->font(), button->testAttribute(Qt::WA_SetFont), job.caption,
                                                            button->textRoom(), button->devicePixelRatioF()));
        } else if (auto* box = qobject_cast<TextBox*>(control)) {
            const bool asPrepared = box->font() == job.font && box->textRoom() == job.room;
            box->takeCaption(asPrepared ? prepared[i] : prepareHeading(box->font(), box->text(), box->textRoom()));
        }
    }
}

}  // namespace window
