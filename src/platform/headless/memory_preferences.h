#pragma once

#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/preferences.h"

namespace platform {

// Preferences that live as long as the object: for tests, headless runs, and
// the fallback when no preferences file can be used.
class MemoryPreferences final : public Preferences {
public:
    MemoryPreferences() = default;
    // The fallback: values are kept for this run, but a batch reports that it
    // was not saved, since a save that ends with the process is no save.
    static std::unique_ptr<MemoryPreferences> forThisRunOnly() {
        auto prefs = std::make_unique<MemoryPreferences>();
        prefs->lasting_ = false;
        return prefs;
    }

    int getInt(std::string_view key) override {
        // Reads inside a batch see its own writes, as they do in a transaction.
        if (pending_) {
            if (auto it = pending_->find(key); it != pending_->end()) return it->second;
        }
        auto it = values_.find(key);
        return it == values_.end() ? 0 : it->second;
    }

    void setInt(std::string_view key, int value) override {
        (pending_ ? *pending_ : values_).insert_or_assign(std::string(key), value);
    }

    void beginBatch() override {
        assert(!pending_ && "batches do not nest");
        pending_.emplace();
    }

    bool commitBatch() override {
        if (!pending_) return false;
        for (auto& [key, value] : *pending_) values_.insert_or_assign(key, value);
        pending_.reset();
        return lasting_;
    }

    void abandonBatch() override { pending_.reset(); }

private:
    using Values = std::map<std::string, int, std::less<>>;
    Values values_;
    std::optional<Values> pending_;
    bool lasting_ = true;
};

}  // namespace platform
