// The Click handlers of the seventeen buttons. Reached through CommandTable;
// declared here for the table itself.
#pragma once

#include "core/form_surface.h"

namespace core::commands {

// Arithmetic and functions of X (and Y).
void addXY(FormSurface& form);          // "X+Y"
void subtractXY(FormSurface& form);     // "X-Y"
void multiplyXY(FormSurface& form);     // "X*Y"
void divideXY(FormSurface& form);       // "X/Y"
void reciprocalX(FormSurface& form);    // "1/X"
void squareRootX(FormSurface& form);    // "sqr"
void sineX(FormSurface& form);          // "Sin"
void cosineX(FormSurface& form);        // "Cos"
void tangentX(FormSurface& form);       // "tg"
void powerOfX(FormSurface& form);       // "e^x": 2.7 to the power X

// Factorial and radix conversions of X.
void factorialX(FormSurface& form);     // "n!"
void decimalToHex(FormSurface& form);   // "Dec-Hex"
void decimalToOct(FormSurface& form);   // "Dec-Oct"
void hexToDecimal(FormSurface& form);   // "Hex-Dec"
void octToDecimal(FormSurface& form);   // "Oct-Dec"

// Clear and exit.
void clearFields(FormSurface& form);    // "очистить"
void sayGoodbye(FormSurface& form);     // "До свидания!"

}  // namespace core::commands
