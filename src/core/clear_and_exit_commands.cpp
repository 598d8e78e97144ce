// "очистить" and "До свидания!": the two commands that compute nothing.
#include "core/commands.h"
#include "core/messages.h"
#include "runtime/variant.h"
#include "runtime/variant_arithmetic.h"

namespace core::commands {

void clearFields(FormSurface& form) {
    // In this order: if a write fails, the fields before it are already empty.
    form.replaceText(Field::X, u"");
    form.replaceText(Field::Y, u"");
    form.replaceText(Field::Result, u"");
}

void sayGoodbye(FormSurface& form) {
    const runtime::Variant answer = runtime::Variant::int32(show(form, kLeaveQuestion));
    if (runtime::equalValues(answer, runtime::Variant::int16(kAnswerYes)) != 0) {
        show(form, kFarewell);
    }
    form.endProgram();  // the last step: nothing of the command follows it
}

}  // namespace core::commands
