/*
 * Writes an operation call as text, such as Turn(3), or the bare name when it takes no argument.
 */
#include "engine/operation.h"

#include "engine/format.h"

namespace engine {

// arg must hold the kind that op declares, or std::get throws.
std::string describeCall(const OperationInfo& op, const Arg& arg) {
    switch (op.arg) {
        case ArgKind::None: return op.name;
        case ArgKind::Int: return op.name + "(" + std::to_string(std::get<int>(arg)) + ")";
        case ArgKind::Float: return op.name + "(" + formatNumber(std::get<float>(arg)) + ")";
        case ArgKind::String: return op.name + "(" + std::get<std::string>(arg) + ")";
    }
    return op.name;
}

}  // namespace engine
