/*
 * Keeps one constant row per error number, from which both the user's text and what() are read,
 * and throws the exception that carries the number. The exception stores the number alone; its
 * strings are looked up on request and are literals, so they stay valid after the exception is
 * gone.
 */
#include "runtime/run_time_error.h"

#include <array>

namespace runtime {
namespace {

struct ErrorRow {
    ErrorNumber number;
    std::u16string_view text;
    const char* english;  // for what(): logs and test failure messages
};

constexpr std::array errorTable{
    ErrorRow{ErrorNumber::InvalidArgument, u"Недопустимый аргумент функции",
             "run-time error 5: invalid argument"},
    ErrorRow{ErrorNumber::Overflow, u"Переполнение",
             "run-time error 6: overflow"},
    ErrorRow{ErrorNumber::TypeMismatch, u"Несоответствие типов: в поле не число",
             "run-time error 13: type mismatch"},
    ErrorRow{ErrorNumber::FloatingPoint,
             u"Ошибка вычислений с плавающей точкой: результат вне диапазона чисел",
             "run-time error 16: floating-point fault"},
};

// Searched by number because the codes 5, 6, 13 and 16 have gaps and cannot index the table.
const ErrorRow& rowOf(ErrorNumber number) noexcept {
    for (const ErrorRow& row : errorTable) {
        if (row.number == number) return row;
    }
    return errorTable.front();  // unreachable: every enumerator has a row
}

}  // namespace

std::u16string_view errorText(ErrorNumber number) noexcept { return rowOf(number).text; }

const char* RunTimeError::what() const noexcept { return rowOf(number_).english; }

void raise(ErrorNumber number) { throw RunTimeError(number); }

}  // namespace runtime
