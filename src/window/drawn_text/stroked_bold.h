// Bold captions and headings where the font has no bold face of its own, drawn
// the same way whatever Qt draws text with: the regular face's outlines made
// thicker by a twenty-fourth of the em (as much as FreeType's emboldening
// adds), on a button by filling them twice, that far apart across, in a
// heading by stroking them with a pen of that width (boldTextFormat). Qt's own
// emboldening differs between its versions (6.4 and 6.8 leave the stand-in
// face regular, 6.11 thickens it), so the process turns it off
// (app/process_set_up.cpp) and the window draws the bold itself.
//
// Work-around. Seen: Qt 6.4 (Debian 12) and 6.8 (Debian 13) draw the stand-in
// regular, Qt 6.11 (testing) thickens it, which made "e^x" step down to 15
// points and a heading outgrow its box. Shown by window.boldTextsAreDrawnBoldOnce
// and window.boldHeadingIsQtsOutlinedText, and by screenshots of the three
// releases compared pixel for pixel on the same font files. Goes when every
// supported Qt emboldens the face alike, which that test and those
// screenshots with Qt's emboldening left on would show.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QTextCharFormat;

namespace window {

// What a font is drawn with: the face (the bold one where there is one), laid
// out unhinted, whose metrics every Qt reads alike from the font file, and the
// width of the pen that emboldens the face's outlines (0 for none).
struct DrawnFont {
    QFont face;
    qreal stroke = 0;
};

// Which face of the font tells the family that the system draws it in and its
// size in pixels: each face loaded costs fontconfig a match over every face
// on the system, so the one the caller loads anyway. A text box's font as
// given, which it lays out; a button's regular face unhinted, which draws a
// bold caption where the family has no bold face (and the regular ones).
// Measured with text_fitting.h's listedAdvance (bench/README.md's table of
// start-up mechanisms).
enum class FaceAsked { AsGiven, RegularUnhinted };

DrawnFont drawnFont(const QFont& font, FaceAsked asked = FaceAsked::AsGiven);

// The text's strokes as drawn from the origin on its baseline. The outlines
// that they and drawText take are made once for each face and text on each
// thread: a caption is measured for its size and its shift, then drawn.
QRectF drawnInk(const DrawnFont& font, const QString& text);

// A text's line in a drawn font: its advance, and the line's height and ascent.
struct TextLine {
    qreal advance = 0, height = 0, ascent = 0;
};

TextLine textLine(const DrawnFont& font, const QString& text);

// Where a text centred in the room by its advance and its line starts on its
// baseline: on a whole pixel, so that a sixty-fourth of a pixel between two
// Qt versions' metrics draws nothing different.
QPointF centredOrigin(const TextLine& line, const QRectF& room);
inline QPointF centredOrigin(const DrawnFont& font, const QString& text, const QRectF& room) {
    return centredOrigin(textLine(font, text), room);
}

// Draws the text from the origin (on a whole pixel) on its baseline, in the colour.
void drawText(QPainter& painter, const QPointF& origin, const DrawnFont& font, const QString& text,
              const QColor& colour);

// The text drawn once into an image of its ink, at the pixel ratio, for
// repainting: put with its top left at the origin plus topLeft (whole pixels,
// so that the pixels are those that drawText would give there).
QImage textImage(const DrawnFont& font, const QString& text, const QColor& colour, qreal pixelRatio, QPoint& topLeft);

// How a text box draws a bold without a bold face (text_box/bold_heading.h):
// the text filled in its colour, and its outlines stroked, that colour too,
// by a pen as wide as the stroke of drawnFont.
QTextCharFormat boldTextFormat(qreal stroke, const QColor& colour);

}  // namespace window
