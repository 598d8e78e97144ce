// The window's captions prepared, on a thread of their own for the window.
#include "window/drawn_text/prepared_captions.h"

#include <utility>

#include "window/control_table.h"
#include "window/drawn_text/text_fitting.h"

namespace window {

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

qreal fittedHeadingPoints(const QFont& font, const QString& text, const QSize& room,
                          std::optional<qreal> listedAdvance) {
    return fittingFont(font, text, room, FittedFor::TextBox, listedAdvance).pointSizeF();
}

std::future<std::vector<PreparedText>> prepareOnAThread(std::vector<TextRequest> requests, qreal pixelRatio) {
    return std::async(std::launch::async, [work = std::move(requests), pixelRatio]() mutable {
        // Moved here, so that the fonts end with the thread that used them.
        const std::vector<TextRequest> requests = std::move(work);
        std::vector<PreparedText> prepared;
        for (const TextRequest& request : requests) {
            if (const auto* caption = std::get_if<CaptionRequest>(&request)) {
                prepared.emplace_back(
                    prepareCaption(caption->font, caption->ownFont, caption->caption, caption->room, pixelRatio));
            } else {
                const auto& heading = std::get<HeadingRequest>(request);
                prepared.emplace_back(fittedHeadingPoints(heading.font, heading.text, heading.room, heading.laidOutAdvance));
            }
        }
        return prepared;
    });
}

}  // namespace window
