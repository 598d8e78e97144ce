// How the desktop's user writes numbers, as the commands are to write results.
#pragma once

#include "runtime/number_format.h"

namespace window {

// The decimal separator of the user's locale as the desktop sets it (LC_ALL,
// LC_NUMERIC or LANG, which Qt's system locale reads): a comma where it is
// one (ru_RU, de_DE), otherwise a point. A locale whose separator is neither
// (ar_EG's "٫") gets the point, the separator that the calculator reads besides
// the comma, so that every result reads back.
runtime::NumberFormat desktopNumberFormat();

}  // namespace window
