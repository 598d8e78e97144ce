// Our texts as Qt's: the runtime's and the core's are UTF-16, like QString;
// control and family names are ASCII.
#pragma once

#include <string_view>

#include <QString>

namespace window {

inline QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

inline QString toQString(std::string_view ascii) { return QString::fromLatin1(ascii.data(), qsizetype(ascii.size())); }

}  // namespace window
