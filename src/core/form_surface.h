// What a command needs of the window it runs on. The real window carries these
// four services out, and tells how its user writes numbers; so can anything
// else that stands in for it (a test's recording window, a fuzzer's, a
// benchmark's).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/fields.h"
#include "runtime/number_format.h"

namespace core {

// A message box's style, in the platform's numbering: a button set plus an icon.
using MessageStyle = std::int32_t;
inline constexpr MessageStyle kOkOnly = 0;
inline constexpr MessageStyle kYesNo = 4;
inline constexpr MessageStyle kQuestionIcon = 32;
inline constexpr MessageStyle kExclamationIcon = 48;

// The code of the button that closed a message box.
using MessageAnswer = std::int32_t;
inline constexpr MessageAnswer kAnswerOk = 1;
inline constexpr MessageAnswer kAnswerYes = 6;
inline constexpr MessageAnswer kAnswerNo = 7;

// The title of a message box that is given none, and the window's caption.
inline constexpr std::u16string_view kApplicationTitle = u"Зорвандик";

class FormSurface {
public:
    virtual ~FormSurface() = default;

    // The field's whole current text.
    virtual std::u16string readText(Field field) = 0;
    // Makes the text the field's whole text.
    virtual void replaceText(Field field, std::u16string_view text) = 0;
    // Shows a modal message box and returns once the user has closed it. A box
    // without a title shows kApplicationTitle.
    virtual MessageAnswer showMessage(std::u16string_view prompt, MessageStyle style,
                                      std::optional<std::u16string_view> title) = 0;
    // Asks for the end of the program, which comes once the command has
    // returned: the command returns at once, and no command runs after it.
    // The exit command's last call on every path; no other command makes it.
    virtual void endProgram() = 0;
    // How results are written for this window's user (the decimal separator of
    // the desktop's locale). Texts are read with either separator, whatever this says.
    virtual runtime::NumberFormat numberFormat() const = 0;
};

}  // namespace core
