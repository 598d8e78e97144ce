// The controls' captions expected from their rows, prepared on a thread, and
// given to the controls once they exist.
#include "window/control_captions.h"

#include <optional>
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

// The font the row's control will have: the row's over the window's, as Qt
// resolves a widget's font against its parent's, at the window's resolution.
// A new one at each call, so that each thread has its own.
QFont expectedFont(const ControlRow& row, const QWidget& window) {
    return QFont(rowFont(row).value_or(QFont()).resolve(window.font()), &window);
}

}  // namespace

ControlCaptions::ControlCaptions(const QWidget& window) {
    const int frame = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, nullptr);
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ControlRow& row = kControls[i];
        const QSize size = pixelRect(row).size();
        if (isButton(row)) {
            expected_.push_back({i, expectedFont(row, window),
                                 toQString(core::commandRow(std::get<core::CommandId>(row.subject)).caption),
                                 GraphicalButton::textRoom(size)});
        } else if (isHeading(row)) {
            expected_.push_back({i, expectedFont(row, window), toQString(row.text), TextBox::textRoom(size, frame)});
        }
    }

    // The text boxes' faces: the window's font, and the headings' as they
    // lay their texts out, whose advances the headings' fitting takes, so
    // that the captions' thread loads no hinted face of its own for them.
    (void)QFontMetricsF(window.font()).height();
    std::vector<qreal> laidOut(expected_.size());
    for (std::size_t i = 0; i < expected_.size(); ++i) {
        const Expected& heading = expected_[i];
        if (!isButton(kControls[heading.row])) laidOut[i] = QFontMetricsF(heading.font).horizontalAdvance(heading.text);
    }

    // The thread's own fonts, made anew.
    std::vector<TextRequest> requests;
    for (std::size_t i = 0; i < expected_.size(); ++i) {
        const Expected& expected = expected_[i];
        const ControlRow& row = kControls[expected.row];
        if (isButton(row)) {
            requests.emplace_back(CaptionRequest{expectedFont(row, window), row.font.has_value(), expected.text, expected.room});
        } else {
            requests.emplace_back(HeadingRequest{expectedFont(row, window), expected.text, expected.room, laidOut[i]});
        }
    }
    prepared_ = prepareOnAThread(std::move(requests), window.devicePixelRatioF());
}

void ControlCaptions::giveTo(QWidget& window) {
    const std::vector<PreparedText> prepared = prepared_.get();
    for (std::size_t i = 0; i < expected_.size(); ++i) {
        const Expected& expected = expected_[i];
        auto* control = window.findChild<QWidget*>(toQString(kControls[expected.row].name), Qt::FindDirectChildrenOnly);
        if (auto* button = dynamic_cast<GraphicalButton*>(control)) {
            const bool asExpected = button->font() == expected.font && button->textRoom() == expected.room;
            button->takeCaption(asExpected ? std::get<PreparedCaption>(prepared[i])
                                           : prepareCaption(button->font(), button->testAttribute(Qt::WA_SetFont), expected.text,
                                                            button->textRoom(), button->devicePixelRatioF()));
        } else if (auto* box = qobject_cast<TextBox*>(control)) {
            const bool asExpected = box->font() == expected.font && box->textRoom() == expected.room;
            setFittedSize(*box, asExpected ? std::get<qreal>(prepared[i])
                                           : fittedHeadingPoints(box->font(), box->text(), box->textRoom()));
        }
    }
}

}  // namespace window
