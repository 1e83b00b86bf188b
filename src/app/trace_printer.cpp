#include "app/trace_printer.h"

#include "engine/format.h"
#include "engine/registry.h"
#include "game/kelo_flag_manager.h"

namespace app {

void TracePrinter::event(std::string_view kind, std::string_view details) {
    out_ << "t=" << engine::formatSeconds(world_ ? world_->preciseTime() : 0) << ' ' << kind;
    if (!details.empty()) out_ << ' ' << details;
    out_ << '\n';
}

void TracePrinter::beforeOperation(const engine::Component& target, const engine::OperationInfo& op,
                                   const engine::Arg& arg) {
    reportFlagChanges();  // what happened before the operation is not its doing
    event("op", target.path() + "." + engine::describeCall(op, arg));
}

// Compares the flag store with what it held at the last report. Looks the
// store up without the manager lookup, which would log when there is none.
void TracePrinter::reportFlagChanges() {
    if (!world_) return;
    auto* store = world_->findComponent<game::keloFlagManager>();
    std::vector<bool> now = store ? store->flags : std::vector<bool>();
    now.resize(game::keloFlagManager::kCount);
    if (lastFlags_.empty()) lastFlags_.resize(now.size());
    std::string changes;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] != lastFlags_[i])
            changes += (changes.empty() ? "" : " ") + std::string(now[i] ? "+" : "-") + std::to_string(i);
    lastFlags_ = std::move(now);
    if (!changes.empty()) event("flags", changes);
}

}  // namespace app
