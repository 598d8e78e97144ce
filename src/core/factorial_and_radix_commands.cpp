// "n!", "Dec-Hex", "Dec-Oct", "Hex-Dec", "Oct-Dec": commands on X alone.
#include <string>
#include <string_view>

#include "core/commands.h"
#include "runtime/number_to_text.h"
#include "runtime/radix_digits.h"
#include "runtime/text_to_number.h"
#include "runtime/variant.h"
#include "runtime/variant_arithmetic.h"

namespace core::commands {
namespace {

using runtime::numberFromText;
using runtime::Variant;

// X, read as the digits of a radix: the prefix goes in front of the text as
// typed, and the runtime's reading of prefixed texts does the rest.
void prefixedToDecimal(FormSurface& form, std::u16string_view prefix) {
    const std::u16string joined = std::u16string(prefix) + form.readText(Field::X);
    form.replaceText(Field::Result, runtime::textFromNumber(numberFromText(joined), form.numberFormat()));
}

void decimalToDigits(FormSurface& form, Variant (*digits)(const Variant&)) {
    const Variant x = Variant::real(numberFromText(form.readText(Field::X)));
    form.replaceText(Field::Result, runtime::textFromValue(digits(x)));  // digits alone: no separator
}

}  // namespace

void factorialX(FormSurface& form) {
    // The bound is read anew before every test. The loop always ends: the
    // product overflows, raising a run-time error, by the 171st pass at the latest.
    Variant product = Variant::int16(1);
    Variant counter = Variant::int16(1);
    const Variant one = Variant::int16(1);
    while (runtime::lessOrEqual(counter, Variant::real(numberFromText(form.readText(Field::X)))) != 0) {
        product = runtime::multiplyValues(product, counter);
        counter = runtime::addValues(counter, one);
    }
    form.replaceText(Field::Result, runtime::textFromValue(product, form.numberFormat()));
}

void decimalToHex(FormSurface& form) { decimalToDigits(form, runtime::hexDigits); }
void decimalToOct(FormSurface& form) { decimalToDigits(form, runtime::octalDigits); }

void hexToDecimal(FormSurface& form) { prefixedToDecimal(form, u"&H"); }
// The octal prefix is ampersand and the digit zero.
void octToDecimal(FormSurface& form) { prefixedToDecimal(form, u"&0"); }

}  // namespace core::commands
