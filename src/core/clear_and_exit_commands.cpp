// "очистить" and "До свидания!": the two commands that compute nothing.
#include "core/commands.h"
#include "core/messages.h"
#include "runtime/variant.h"
#include "runtime/variant_arithmetic.h"

namespace core::commands {

void clearFields(FormSurface& form) {
    // In this order: if a write fails, the fields before it are already empty.
    form.ReplaceText(Field::Text1, u"");
    form.ReplaceText(Field::Text2, u"");
    form.ReplaceText(Field::Text3, u"");
}

void sayGoodbye(FormSurface& form) {
    const runtime::VARIANT answer = runtime::VARIANT::int32(show(form, kLeaveQuestion));
    if (runtime::vbaVarTstEq(answer, runtime::VARIANT::int16(kAnswerYes)) != 0) {
        show(form, kFarewell);
    }
    form.EndProgram();
}

}  // namespace core::commands
