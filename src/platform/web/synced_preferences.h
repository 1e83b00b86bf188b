#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/preferences.h"

namespace platform::web {

// The preferences of the page. Their file lives in the browser's memory and
// reaches IndexedDB only when the data folder is synced, so every finished
// transaction (a committed batch, or a write outside one) starts a sync at
// once, after the store has written it: a save is on its way to disk in the
// frame that shows "Saved". Writes inside a batch and abandoned batches start
// none.
class SyncedPreferences final : public Preferences {
public:
    SyncedPreferences(std::unique_ptr<Preferences> store, std::function<void()> sync)
        : store_(std::move(store)), sync_(std::move(sync)) {}

    int getInt(std::string_view key) override { return store_->getInt(key); }
    void setInt(std::string_view key, int value) override {
        store_->setInt(key, value);
        if (!inBatch_) sync_();
    }
    void beginBatch() override {
        store_->beginBatch();
        inBatch_ = true;
    }
    // Only a save that was made goes to disk; a failed one changed nothing.
    bool commitBatch() override {
        bool made = store_->commitBatch();
        inBatch_ = false;
        if (made) sync_();
        return made;
    }
    void abandonBatch() override {
        store_->abandonBatch();
        inBatch_ = false;
    }

private:
    std::unique_ptr<Preferences> store_;
    std::function<void()> sync_;
    bool inBatch_ = false;
};

}  // namespace platform::web
