// A text box's text as one run of text attributes to assistive technology,
// for Qt 6.4 with Orca 43: built for Qt before 6.8 alone.
//
// Asked for the run of text attributes at an offset, Qt's line edit gives an
// empty run (k, k) at every k; a screen reader that joins the runs into the
// stretch of text it speaks (Orca 43 does, to pick a voice for each
// language) then ends one character short: "1,3333333333333" for
// "1,33333333333333". A text box draws its whole text in one font and colour,
// so its accessible interface (text_box/accessible_text_box.h) answers the
// whole text as one run, without attributes of its own.
//
// Work-around, the one run of attributes. Seen: Qt 6.4 with Orca 43 (Debian
// 12). Not needed from Qt 6.8 on: built without it, the Orca test passed on
// Qt 6.8.2 with Orca 48.1 in a Debian 13 root, every field spoken whole
// ("1,33333333333333 выделен", "тригонометрические функции выделен").
// Shown by window.textBoxTextIsOneRun and accessibility.orcaSpeaksTheWindow.
// Goes with Qt 6.4 (Debian 12).
#pragma once

#include <QString>

namespace window {

// The run of attributes at an offset of a text of characterCount characters:
// the whole text, with no attributes; none (-1, -1) beyond its end.
QString attributesAsOneRun(int characterCount, int offset, int* startOffset, int* endOffset);

}  // namespace window
