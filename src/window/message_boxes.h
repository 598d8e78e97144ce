// The modal message boxes of the window: the commands' boxes, in the
// platform's numbering of styles and answers, and the box of a run-time error.
#pragma once

#include <optional>
#include <string_view>

#include "core/form_surface.h"

class QWidget;

namespace runtime {
class RunTimeError;
}

namespace window {

// Shows the box over parent and returns once the user has closed it. Styles:
// 0 OK alone without an icon, 36 Yes and No with a question mark, 48 OK with an
// exclamation mark. Answers: OK 1, Yes 6, No 7.
core::MessageAnswer showMessageBox(QWidget* parent, std::u16string_view prompt, core::MessageStyle style,
                                   std::optional<std::u16string_view> title);

// Shows the error's number and text under kApplicationTitle, with OK and a stop icon.
void showRunTimeError(QWidget* parent, const runtime::RunTimeError& error);

}  // namespace window
