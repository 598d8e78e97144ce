// A text of every kind a user may paste, for the tests and benchmarks of long
// texts: digits, Latin, Cyrillic, CJK, Arabic (right to left) and emoji (two
// UTF-16 units each), over and over.
#pragma once

#include <QString>

namespace testing_support {

// Exactly length UTF-16 units of whole characters: where the length would
// split an emoji's surrogate pair, its first half is a digit instead.
QString mixedText(qsizetype length);

}  // namespace testing_support
