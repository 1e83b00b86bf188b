#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/ref.h"

namespace engine {

class Component;

// The constant argument a binding in a scene supplies, as in PlaySE(8).
enum class ArgKind { None, Int, Float, String };
using Arg = std::variant<std::monostate, int, float, std::string>;

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // Bindable operations are what buttons and scripts may call; the others
    // only serve as targets of the component's own delayed calls.
    bool bindable = true;
    std::function<void(Component&, const Arg&)> call;
};

// A button's (or script's) call of one operation on one component.
struct Binding {
    Ref<Component> target;
    const OperationInfo* operation = nullptr;
    Arg arg;
};

// "Name", "Name(8)", "Name(0.5)" or "Name(text)" as the trace shows a call.
std::string describeCall(const OperationInfo& op, const Arg& arg);

}  // namespace engine
