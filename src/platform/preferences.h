#pragma once

#include <string_view>

namespace platform {

// Persistent integers by string key. A key that was never written reads 0.
// Writes between beginBatch and commitBatch land together or not at all;
// commitBatch tells whether they were saved.
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual int getInt(std::string_view key) = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void beginBatch() = 0;
    // True when the batch's writes were saved; false when they were all
    // dropped, or kept only until the process ends.
    virtual bool commitBatch() = 0;
    virtual void abandonBatch() = 0;
};

// Groups writes into one batch; a batch that is not committed is abandoned,
// so an operation stopped half-way leaves the previous values whole.
class PreferencesBatch {
public:
    explicit PreferencesBatch(Preferences& prefs) : prefs_(prefs) { prefs_.beginBatch(); }
    ~PreferencesBatch() {
        if (!done_) prefs_.abandonBatch();
    }
    PreferencesBatch(const PreferencesBatch&) = delete;
    PreferencesBatch& operator=(const PreferencesBatch&) = delete;
    bool commit() {
        done_ = true;
        return prefs_.commitBatch();
    }

private:
    Preferences& prefs_;
    bool done_ = false;
};

}  // namespace platform
