// Captions and texts fitted and drawn on a thread of their own.
#include "window/drawn_text/prepared_captions.h"

#include <utility>

#include "window/control_table.h"
#include "window/drawn_text/text_fitting.h"

namespace window {

PreparedCaption prepareCaption(const QFont& font, bool ownFont, const QString& caption, const QSize& room,
                               qreal pixelRatio) {
    // As fitText fits a widget's own font.
    const QFont fitted = ownFont && !caption.isEmpty() ? fittingFont(font, caption, room) : font;
    const DrawnFont drawn = drawnFont(fitted);
    PreparedCaption prepared;
    prepared.points = fitted.pointSizeF();
    prepared.shift = captionShift(fitted, caption, room);
    prepared.line = textLine(drawn, caption);
    prepared.image = textImage(drawn, caption, toQColor(kCaptionColor), pixelRatio, prepared.imageTopLeft);
    return prepared;
}

PreparedCaptions::PreparedCaptions(std::vector<Job> jobs, qreal pixelRatio)
    : jobs_(std::move(jobs)), work_([this, pixelRatio] {
          for (const Job& job : jobs_) {
              prepared_.push_back(job.drawn ? prepareCaption(job.font, job.ownFont, job.caption, job.room, pixelRatio)
                                            : PreparedCaption{fittingFont(job.font, job.caption, job.room).pointSizeF(), {}, {}, {}, {}});
          }
          jobs_.clear();  // the fonts end with the thread that used them
      }) {}

const PreparedCaption& PreparedCaptions::take(std::size_t job) {
    work_.wait();
    return prepared_.at(job);
}

}  // namespace window
