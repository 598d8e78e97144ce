// The captions' family looked up once, and its stand-in registered.
#include "window/drawn_text/caption_family.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include "window/qt_text.h"

namespace window {

QString captionFamily() {
    static const QString family = [] {
        const QString listed = toQString(kCaptionFamily);
        if (QFontDatabase::hasFamily(listed)) return listed;
        for (const QString& standIn : QFont::substitutes(listed)) {
            if (QFontDatabase::hasFamily(standIn)) return standIn;
        }
        return listed;
    }();
    return family;
}

// Mistral is not on Linux. Z003 is a handwriting face with Cyrillic in which
// every caption fits its button at the listed sizes. Without it the system's
// font draws, the captions stepping down in size until they fit
// (text_fitting.cpp): a plain face that reads, rather than a second
// handwriting one whose letters blur at the smaller sizes.
void registerCaptionFontStandIns() {
    QFont::insertSubstitutions(toQString(kCaptionFamily), {QStringLiteral("Z003")});
}

}  // namespace window
