/*
 * Maps the index of the alternative held in value_ to its tag, with index 0 taking the default
 * branch.
 */
#include "runtime/variant.h"

namespace runtime {

VarTag Variant::tag() const noexcept {
    switch (value_.index()) {
        case 1: return VarTag::Int16;
        case 2: return VarTag::Int32;
        case 3: return VarTag::Double;
        case 4: return VarTag::Text;
        default: return VarTag::Empty;
    }
}

}  // namespace runtime
