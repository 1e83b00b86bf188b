/*
 * Checks when SyncedPreferences runs its sync callback, relative to the calls it passes on to the
 * store it owns. The recording store and the callback append to one shared Events list, so a
 * single comparison covers both which calls were made and their order. Values themselves live in a
 * MemoryPreferences inside the recording store, which lets the last test read back what it wrote.
 */
#include "platform/web/synced_preferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/memory_preferences.h"

namespace platform::web {
namespace {

using Events = std::vector<std::string>;

// A store that notes each call before it does it, beside the syncs; a
// failing one refuses every commit, as a full or locked disk does.
class RecordingStore final : public Preferences {
public:
    // The list belongs to the test and must outlive the store, which keeps only a reference to it.
    explicit RecordingStore(Events& events, bool failing = false) : events_(events), failing_(failing) {}
    // Reads leave no event, so the expected lists hold only writes and batch calls.
    int getInt(std::string_view key) override { return values_.getInt(key); }
    void setInt(std::string_view key, int value) override {
        events_.push_back("set " + std::string(key));
        values_.setInt(key, value);
    }
    void beginBatch() override {
        events_.push_back("begin");
        values_.beginBatch();
    }
    bool commitBatch() override {
        events_.push_back("commit");
        if (failing_) {
            // Drops the pending batch on values_ directly, not through this class's abandonBatch,
            // so a refused commit logs "commit" with no "abandon" after it.
            values_.abandonBatch();
            return false;
        }
        return values_.commitBatch();
    }
    void abandonBatch() override {
        events_.push_back("abandon");
        values_.abandonBatch();
    }

private:
    Events& events_;
    bool failing_;
    MemoryPreferences values_;
};

struct Case {
    const char* name;
    std::function<void(Preferences&)> use;
    Events expected;
    // Last and defaulted, so a case that leaves it out gets a store that commits.
    bool failingStore = false;
};

TEST(SyncedPreferences, SyncsAfterEachFinishedTransactionAndNeverInsideOne) {
    const Case cases[] = {
        {"a committed batch syncs once, after the commit",
         [](Preferences& p) {
             PreferencesBatch batch(p);
             p.setInt("keloflag000", 1);
             p.setInt("keloflag001", 0);
             batch.commit();
         },
         {"begin", "set keloflag000", "set keloflag001", "commit", "sync"}},
        {"a write outside a batch is a transaction of its own",
         [](Preferences& p) { p.setInt("gd000", 1); },
         {"set gd000", "sync"}},
        {"a batch given up syncs nothing",
         [](Preferences& p) {
             // Leaves scope without commit; that alone has to produce the "abandon" event.
             PreferencesBatch batch(p);
             p.setInt("keloflag000", 1);
         },
         {"begin", "set keloflag000", "abandon"}},
        {"after a batch, single writes sync again",
         [](Preferences& p) {
             // Calls the interface directly, without the guard, to show that an abandoned batch
             // does not leave later writes counted as inside it.
             p.beginBatch();
             p.abandonBatch();
             p.setInt("gd001", 2);
         },
         {"begin", "abandon", "set gd001", "sync"}},
        {"a commit the store refuses syncs nothing and reports the failure",
         [](Preferences& p) {
             p.beginBatch();
             p.setInt("keloflag000", 1);
             EXPECT_FALSE(p.commitBatch());
         },
         {"begin", "set keloflag000", "commit"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before prefs, so it is destroyed after it: both the store and the sync callback
        // refer to this list.
        Events events;
        SyncedPreferences prefs(std::make_unique<RecordingStore>(events, c.failingStore),
                                [&] { events.push_back("sync"); });
        c.use(prefs);
        EXPECT_EQ(events, c.expected);
    }
}

TEST(SyncedPreferences, ReadsWhatTheStoreHolds) {
    Events events;
    SyncedPreferences prefs(std::make_unique<RecordingStore>(events), [] {});
    prefs.setInt("keloflag007", 1);
    EXPECT_EQ(prefs.getInt("keloflag007"), 1);
    // A key that was never written reads as 0.
    EXPECT_EQ(prefs.getInt("keloflag200"), 0);
}

}  // namespace
}  // namespace platform::web
