// The message boxes that the commands show: every prompt and title is a constant.
#pragma once

#include <optional>
#include <string_view>

#include "core/form_surface.h"

namespace core {

struct MessageBoxText {
    std::u16string_view prompt;
    MessageStyle style;
    std::optional<std::u16string_view> title;  // none: the box shows kApplicationTitle
};

inline constexpr MessageBoxText kDivisionWarning{u"Двоечник!!!На ноль делить нельзя!", kExclamationIcon,
                                                 u"Грубая ошибка"};
inline constexpr MessageBoxText kNoRootsWarning{u"Корней нет!", kOkOnly, std::nullopt};
inline constexpr MessageBoxText kLeaveQuestion{u"Вы покидаете меня?:-(", kYesNo + kQuestionIcon, u"Выход"};
inline constexpr MessageBoxText kFarewell{u"До скорой встречи!", kOkOnly, std::nullopt};

inline MessageAnswer show(FormSurface& form, const MessageBoxText& box) {
    return form.showMessage(box.prompt, box.style, box.title);
}

}  // namespace core
