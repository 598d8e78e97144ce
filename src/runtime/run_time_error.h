// Run-time errors of the calculator's runtime.
//
// Every error that a conversion, a mathematical function or a floating-point
// check can raise is one of the codes below. Each code has a fixed number and a
// constant Russian text; both come from one table (run_time_error.cpp), so the
// text a user sees never depends on where the error was raised.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

namespace runtime {

enum class ErrorNumber : std::int32_t {
    InvalidArgument = 5,  // a function was given a value outside its domain
    Overflow = 6,         // a number beyond the largest finite double
    FloatingPoint = 16,   // a command's own arithmetic overflowed or was invalid
    TypeMismatch = 13,    // a field's text is not a number
};

// The constant text shown for an error number.
std::u16string_view errorText(ErrorNumber number) noexcept;

// Thrown by the runtime; no command catches it, so it leaves the command at
// once and the fields that the command would have written later keep their text.
class RunTimeError : public std::exception {
public:
    explicit RunTimeError(ErrorNumber number) noexcept : number_(number) {}

    ErrorNumber number() const noexcept { return number_; }
    std::u16string_view text() const noexcept { return errorText(number_); }
    const char* what() const noexcept override;

private:
    ErrorNumber number_;
};

[[noreturn]] void raise(ErrorNumber number);

}  // namespace runtime
