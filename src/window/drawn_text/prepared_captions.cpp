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

qreal fittedHeadingPoints(const QFont& font, const QString& text, const QSize& room, std::optional<qreal> listedAdvance) {
    return fittingFont(font, text, room, FittedFor::TextBox, listedAdvance).pointSizeF();
}

std::future<PreparedTexts> prepareOnAThread(std::vector<CaptionRequest> captions, std::vector<HeadingRequest> headings,
                                            qreal pixelRatio) {
    return std::async(std::launch::async, [work = std::make_pair(std::move(captions), std::move(headings)), pixelRatio]() mutable {
        // Moved here, so that the fonts end with the thread that used them.
        const auto [captions, headings] = std::move(work);
        PreparedTexts prepared;
        for (const CaptionRequest& request : captions) {
            prepared.captions.push_back(prepareCaption(request.font, request.ownFont, request.caption, request.room, pixelRatio));
        }
        for (const HeadingRequest& request : headings) {
            prepared.headingPoints.push_back(fittedHeadingPoints(request.font, request.text, request.room, request.laidOutAdvance));
        }
        return prepared;
    });
}

}  // namespace window
