// "X+Y", "X-Y", "X*Y", "X/Y", "1/X", "sqr", "Sin", "Cos", "tg", "e^x".
//
// Every command reads a field at the moment it needs the operand (a guarded
// operand is read once for its test and again for the computation), reads Y
// before X, and writes the result as its very last step: a run-time error on the
// way leaves every field as it was.
#include "core/commands.h"
#include "core/messages.h"
#include "runtime/floating_point_check.h"
#include "runtime/math_functions.h"
#include "runtime/number_to_text.h"
#include "runtime/text_to_number.h"

namespace core::commands {
namespace {

using runtime::checkArithmetic;
using runtime::numberFromText;
using runtime::textFromNumber;

double readNumber(FormSurface& form, Field field) { return numberFromText(form.readText(field)); }

void showResult(FormSurface& form, double result) {
    form.replaceText(Field::Result, textFromNumber(result, form.numberFormat()));
}

// X op Y, Y converted first.
template <typename Operation>
void twoOperands(FormSurface& form, Operation operation) {
    const double y = readNumber(form, Field::Y);
    const double x = readNumber(form, Field::X);
    showResult(form, checkArithmetic(operation(x, y)));
}

template <typename Function>
void oneOperand(FormSurface& form, Function function) {
    showResult(form, function(readNumber(form, Field::X)));
}

}  // namespace

void addXY(FormSurface& form) {
    twoOperands(form, [](double x, double y) { return x + y; });
}

void subtractXY(FormSurface& form) {
    twoOperands(form, [](double x, double y) { return x - y; });
}

void multiplyXY(FormSurface& form) {
    twoOperands(form, [](double x, double y) { return x * y; });
}

void divideXY(FormSurface& form) {
    if (readNumber(form, Field::Y) == 0.0) {
        show(form, kDivisionWarning);
        return;
    }
    twoOperands(form, [](double x, double y) { return x / y; });
}

void reciprocalX(FormSurface& form) {
    if (readNumber(form, Field::X) == 0.0) {
        show(form, kDivisionWarning);
        return;
    }
    const double x = readNumber(form, Field::X);
    showResult(form, checkArithmetic(1.0 / x));
}

void squareRootX(FormSurface& form) {
    if (readNumber(form, Field::X) < 0.0) {
        show(form, kNoRootsWarning);
        return;
    }
    oneOperand(form, runtime::squareRoot);
}

void sineX(FormSurface& form) { oneOperand(form, runtime::sine); }
void cosineX(FormSurface& form) { oneOperand(form, runtime::cosine); }
void tangentX(FormSurface& form) { oneOperand(form, runtime::tangent); }

void powerOfX(FormSurface& form) {
    // The base is 2.7 itself, not e.
    oneOperand(form, [](double x) { return runtime::power(2.7, x); });
}

}  // namespace core::commands
