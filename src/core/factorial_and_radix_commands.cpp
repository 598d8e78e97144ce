// "n!", "Dec-Hex", "Dec-Oct", "Hex-Dec", "Oct-Dec": commands on X alone.
#include <string_view>

#include "core/commands.h"
#include "runtime/number_to_text.h"
#include "runtime/radix_digits.h"
#include "runtime/text_to_number.h"
#include "runtime/variant.h"
#include "runtime/variant_arithmetic.h"

namespace core::commands {
namespace {

using runtime::R8FromText;
using runtime::VARIANT;

// X, read as the digits of a radix: the prefix goes in front of the text as
// typed, and the runtime's reading of prefixed texts does the rest.
void prefixedToDecimal(FormSurface& form, std::u16string_view prefix) {
    const std::u16string joined = runtime::vbaStrCat(prefix, form.ReadText(Field::Text1));
    form.ReplaceText(Field::Text3, runtime::vbaStrR8(R8FromText(joined)));
}

void decimalToDigits(FormSurface& form, VARIANT (*digits)(const VARIANT&)) {
    const VARIANT x = VARIANT::real(R8FromText(form.ReadText(Field::Text1)));
    form.ReplaceText(Field::Text3, runtime::vbaStrVarVal(digits(x)));
}

}  // namespace

void factorialX(FormSurface& form) {
    // The bound is read anew before every test. The loop always ends: the
    // product overflows, raising a run-time error, by the 171st pass at the latest.
    VARIANT product = VARIANT::int16(1);
    VARIANT counter = VARIANT::int16(1);
    const VARIANT one = VARIANT::int16(1);
    while (runtime::vbaVarTstLe(counter, VARIANT::real(R8FromText(form.ReadText(Field::Text1)))) != 0) {
        product = runtime::vbaVarMul(product, counter);
        counter = runtime::vbaVarAdd(counter, one);
    }
    form.ReplaceText(Field::Text3, runtime::vbaStrVarVal(product));
}

void decimalToHex(FormSurface& form) { decimalToDigits(form, runtime::HexFromVariant); }
void decimalToOct(FormSurface& form) { decimalToDigits(form, runtime::OctFromVariant); }

void hexToDecimal(FormSurface& form) { prefixedToDecimal(form, u"&H"); }
// The octal prefix is ampersand and the digit zero.
void octToDecimal(FormSurface& form) { prefixedToDecimal(form, u"&0"); }

}  // namespace core::commands
