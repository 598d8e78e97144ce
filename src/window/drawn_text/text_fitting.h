// A control's text in its room, whatever font the system gives: the caption
// family's stand-in may be missing, and the system's font is then often wider.
#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include "window/control_table.h"

namespace window {

inline constexpr int kButtonBorder = 2;  // the raised look's border, inside which the caption is drawn

// The room for a control's text: inside a button's border and a pixel more,
// or inside a text box's frame and margins.
QSize textRoom(const QWidget* widget, ControlKind kind);

// Gives the widget a smaller size of its own font where the text does not fit
// its room at the listed size; leaves a widget without a font of its own alone.
void fitText(QWidget* widget, ControlKind kind, const QString& text);

// The whole-pixel shift that brings a centred caption's strokes inside its room.
QPoint captionShift(const QFont& font, const QString& caption, const QSize& room);

}  // namespace window
