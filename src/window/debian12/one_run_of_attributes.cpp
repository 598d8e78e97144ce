// The whole of a text box's text as one run of attributes.
#include "window/debian12/one_run_of_attributes.h"

namespace window {

QString attributesAsOneRun(int characterCount, int offset, int* startOffset, int* endOffset) {
    if (offset < 0 || offset > characterCount) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = characterCount;
    return {};
}

}  // namespace window
