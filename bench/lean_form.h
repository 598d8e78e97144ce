// A stand-in window for the benchmarks: the five texts and nothing else. It
// logs nothing, so a benchmark measures the command, not the bookkeeping.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/form_surface.h"

namespace bench {

struct ProgramEnded {};

class LeanForm final : public core::FormSurface {
public:
    std::u16string& text(core::Field field) { return texts_[static_cast<std::size_t>(field)]; }

    // A copy, as the real window's text property gives one.
    std::u16string readText(core::Field field) override { return text(field); }
    void replaceText(core::Field field, std::u16string_view newText) override { text(field).assign(newText); }
    core::MessageAnswer showMessage(std::u16string_view, core::MessageStyle, std::optional<std::u16string_view>) override {
        ++messages;
        return core::kAnswerOk;
    }
    [[noreturn]] void endProgram() override { throw ProgramEnded{}; }

    long messages = 0;

private:
    std::array<std::u16string, 5> texts_;
};

}  // namespace bench
