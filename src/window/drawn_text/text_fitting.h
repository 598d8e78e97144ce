// A control's text in its room, whatever font the system gives: the caption
// family's stand-in may be missing, and the system's font is then often wider.
#pragma once

#include <optional>

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include "window/drawn_text/stroked_bold.h"

namespace window {

// The control that the text is fitted for: a button, which draws it
// unhinted (stroked_bold.h), or a text box, which lays it out hinted as Qt's
// line edit does and draws a bold in the same ink as a button.
enum class FittedFor { Button, TextBox };

// The font at the size at which the text fits the room: the listed one, or
// smaller where the system's font is wider. listedAdvance: for a text box,
// the text's advance in the font as given, where the caller has it already
// (measured on a thread that has the hinted face loaded): no hinted face is
// then loaded here for the listed size, and the family and the bold are asked
// of the regular unhinted face, as for a button (bench/README.md's table of
// start-up mechanisms).
QFont fittingFont(QFont font, const QString& text, const QSize& room, FittedFor control,
                  std::optional<qreal> listedAdvance = std::nullopt);

// Gives the widget its font at that size, where it is not at it already: the
// size fitted for it ahead (prepared_captions.h).
void setFittedSize(QWidget& widget, qreal points);

// The whole-pixel shift that brings a centred caption's strokes inside its room.
QPoint captionShift(const DrawnFont& font, const QString& caption, const QSize& room);

}  // namespace window
