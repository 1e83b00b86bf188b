#pragma once

#include <ostream>
#include <vector>

#include "engine/world.h"
#include "platform/trace.h"

namespace app {

// Prints the headless trace: "t=SECONDS KIND DETAILS", one event a line,
// including each operation that ran and the flag changes it made.
class TracePrinter final : public platform::Trace, public engine::OperationObserver {
public:
    explicit TracePrinter(std::ostream& out) : out_(out) {}
    void attach(engine::World& world) { world_ = &world; }

    void event(std::string_view kind, std::string_view details) override;
    void beforeOperation(const engine::Component& target, const engine::OperationInfo& op,
                         const engine::Arg& arg) override;
    void afterOperation(const engine::Component&, const engine::OperationInfo&, const engine::Arg&) override {
        reportFlagChanges();
    }
    void afterFrame() override { reportFlagChanges(); }

private:
    void reportFlagChanges();
    std::ostream& out_;
    engine::World* world_ = nullptr;
    std::vector<bool> lastFlags_;
};

}  // namespace app
