/*
 * Collects evidence of unfair taps and hints while the room is explored, then turns it into
 * findings. Each set of flags gets a number, which indexes both the flags and the hint stage kept
 * for it. Taps are filed by look, point and selection, so two states that look alike but answer
 * differently meet in one entry and yield a difference. Once the search is over, the state graph
 * is checked for hint stages that are finished, out of reach or shown too early. A flag set must
 * be numbered before a tap that starts from it is reported as progress.
 */
#include "solve/fairness.h"

#include <algorithm>

#include "game/flags.h"
#include "solve/look.h"

namespace solve {

namespace {

// Relies on the selection flags of items 1 to kItems lying in one unbroken run, both ends
// included.
bool isSelection(std::size_t flag) {
    auto f = static_cast<int>(flag);
    return f >= game::flag::selected(1) && f <= game::flag::selected(game::flag::kItems);
}

// Item and lock share one number without clashing: item 3 gives 6 unlocked and 7 locked. The
// button is left out, so taps at one point are compared even when they hit different buttons.
std::uint64_t keyOf(std::uint64_t look, engine::Vec2 point, const Move& move) {
    return mix(mix(mix(look, point.x), point.y), static_cast<std::uint64_t>(move.item) * 2 + (move.lock ? 1 : 0));
}

// The maps passed here are ordered, so findings come out in key order whatever order they were
// found in.
template <class Map>
auto valuesOf(const Map& map) {
    std::vector<typename Map::mapped_type> out;
    for (const auto& [key, value] : map) out.push_back(value);
    return out;
}

}  // namespace

Fairness::Fairness(std::size_t flagCount, const std::vector<int>& unseen, HintStages stages)
    : unseen_(flagCount), hint_(std::move(stages)) {
    answers_.reserve(1 << 18);
    // Flag numbers outside the table are skipped: with 10 flags, -1 and 10 have no effect.
    for (int f : unseen)
        if (f >= 0 && static_cast<std::size_t>(f) < flagCount) unseen_[static_cast<std::size_t>(f)] = true;
}

std::uint32_t Fairness::combination(const std::vector<bool>& flags, const std::function<std::size_t()>& stage) {
    // The number offered is the index the two vectors fill next, so they must grow together. For a
    // known set emplace keeps the old number, and the stage is not worked out again.
    auto [it, added] = combinationNumbers_.emplace(flags, static_cast<std::uint32_t>(combinations_.size()));
    if (added) {
        combinations_.push_back(flags);
        stages_.push_back(stage());
    }
    return it->second;
}

std::vector<int> Fairness::progressBetween(const std::vector<bool>& a, const std::vector<bool>& b) const {
    std::vector<int> out;
    // Both sets must come from the same flag table, as b and the unseen marks are indexed by a's
    // positions.
    for (std::size_t f = 0; f < a.size(); ++f)
        if (a[f] != b[f] && !isSelection(f) && !unseen_[f]) out.push_back(static_cast<int>(f));
    return out;
}

void Fairness::answered(const Tap& tap, std::uint32_t combination, std::uint64_t look, int place, engine::Vec2 point,
                        Answer answer, const std::vector<bool>& reads) {
    // Returns before the lookup below, which would otherwise add an empty entry.
    if (answer == Answer::Other) return;
    Witnesses& seen = answers_[keyOf(look, point, tap.move)];
    Witness self{tap.node, combination, tap.move.button, tap.move.item, tap.move.lock};
    bool does = answer == Answer::Progress;
    Witness& mine = does ? seen.does : seen.nothing;
    const Witness& other = does ? seen.nothing : seen.does;
    // The first witness of each kind stays, yet every later tap is still compared with the first
    // of the opposite kind. If node 5 acts, 9 does nothing and 12 acts, the pairs tried are 5 with
    // 9, then 12 with 9.
    if (mine.node == UINT32_MAX) mine = self;
    if (other.node != UINT32_MAX) differ(does ? self : other, does ? other : self, place, point, reads);
}

// Of the pairs found for one tap, the one whose states differ in the fewest flags the tap read.
void Fairness::differ(const Witness& does, const Witness& nothing, int place, engine::Vec2 point,
                      const std::vector<bool>& reads) {
    std::vector<int> apart = progressBetween(combinations_[does.combination], combinations_[nothing.combination]);
    if (apart.empty()) return;  // the states differ only in what no picture is meant to show
    std::vector<int> read;
    std::copy_if(apart.begin(), apart.end(), std::back_inserter(read),
                 [&](int f) { return reads[static_cast<std::size_t>(f)]; });
    // Flags the tap read explain the difference best; if none of those differ, all the differing
    // flags stand. With 4, 9 and 12 apart and only 9 read, the result is 9 alone.
    std::vector<int>& flags = read.empty() ? apart : read;
    auto key = std::make_tuple(place, point.x, point.y, does.item);
    auto known = differences_.find(key);
    // A tie keeps the earlier pair. The size must be compared before the flags are moved out
    // below.
    if (known != differences_.end() && known->second.flags.size() <= flags.size()) return;
    Difference d{does.tap(), nothing.tap(), place, point, std::move(flags), {}, {}};
    for (int f : d.flags) (isSet(does.combination, f) ? d.set : d.clear).push_back(f);
    differences_.insert_or_assign(key, std::move(d));
}

void Fairness::progressed(const Tap& tap, int place, const std::vector<bool>& before, const std::vector<bool>& after,
                          bool frameAlike, std::size_t stageAfter) {
    // Throws if the flags before the tap were never numbered.
    std::size_t stageBefore = stages_[combinationNumbers_.at(before)];
    // Later stages have higher numbers, so going from 3 to 1 is a step back. The first tap found
    // for each pair of stages is kept.
    if (stageAfter < stageBefore) backs_.try_emplace({stageBefore, stageAfter}, Back{tap, stageBefore, stageAfter});
    if (!frameAlike) return;
    Silent silent{tap, place, {}, {}};
    for (int f : progressBetween(before, after))
        (after[static_cast<std::size_t>(f)] ? silent.set : silent.cleared).push_back(f);
    silent_.try_emplace({tap.move.button, tap.move.item}, std::move(silent));
}

std::vector<Fairness::Difference> Fairness::differences() const { return valuesOf(differences_); }
std::vector<Fairness::Silent> Fairness::silent() const { return valuesOf(silent_); }
std::vector<Fairness::Back> Fairness::backs() const { return valuesOf(backs_); }

bool Fairness::isSet(std::uint32_t combination, int flag) const {
    // A negative flag number counts as not set.
    return flag >= 0 && combinations_[combination][static_cast<std::size_t>(flag)];
}

bool Fairness::anySet(std::uint32_t combination, const std::vector<int>& flags) const {
    return std::any_of(flags.begin(), flags.end(), [&](int f) { return isSet(combination, f); });
}

const std::vector<int>& Fairness::doneFlags(std::size_t stage) const {
    // Static, so the reference returned for a stage beyond the table stays valid.
    static const std::vector<int> none;
    return stage < hint_.done.size() ? hint_.done[stage] : none;
}

bool Fairness::finished(std::uint32_t combination, std::size_t stage) const {
    // An empty list has no flag set, so a stage with neither done nor lost flags is never
    // finished. The lost table may be shorter than the done table.
    return anySet(combination, doneFlags(stage)) ||
           (stage < hint_.lost.size() && anySet(combination, hint_.lost[stage]));
}

// The states from which a state where `stage` is done, and an ending still
// ahead, can be reached; `stoodFor` lists, by played state, the states it stands for.
std::vector<char> Fairness::canReach(const Graph& graph, const std::vector<std::vector<std::uint32_t>>& stoodFor,
                                     std::size_t stage) const {
    // Searches backwards from the goal states, so one pass answers for every state at once.
    const auto& combinationOf = graph.combinationOf;
    std::vector<char> reach(combinationOf.size(), 0);
    std::vector<std::uint32_t> queue;
    auto mark = [&](std::uint32_t v) {
        // Marking before queueing lets each state in once, which ends the search even where moves
        // form a cycle.
        if (!reach[v]) reach[v] = 1, queue.push_back(v);
    };
    for (std::uint32_t v = 0; v < combinationOf.size(); ++v)
        if (graph.alive[v] && combinationOf[v] != UINT32_MAX && anySet(combinationOf[v], doneFlags(stage))) mark(v);
    while (!queue.empty()) {
        std::uint32_t v = queue.back();
        queue.pop_back();
        for (std::uint32_t k = graph.into.start[v]; k < graph.into.start[v + 1]; ++k) mark(graph.into.from[k]);
        for (std::uint32_t u : stoodFor[v]) mark(u);
    }
    return reach;
}

std::vector<Fairness::StateFault> Fairness::hintStates(const Graph& graph, bool complete) const {
    // The nearest state of each kind of fault and stage.
    std::map<std::pair<HintFault::Kind, std::size_t>, std::uint32_t> nearest;
    auto note = [&](HintFault::Kind kind, std::size_t stage, std::uint32_t v) {
        auto [it, added] = nearest.try_emplace({kind, stage}, v);
        // Keeps the state fewest taps from the start; on a tie the lower number stays, since
        // states are visited in rising order.
        if (!added && graph.dist[v] < graph.dist[it->second]) it->second = v;
    };
    std::map<std::size_t, std::vector<std::uint32_t>> shownIn;  // stage -> live states that show it
    std::vector<std::vector<std::uint32_t>> stoodFor(graph.combinationOf.size());
    std::vector<char> endsHere(combinations_.size(), 0);  // by combination: an ending is a tap away
    for (std::uint32_t v = 0; v < graph.combinationOf.size(); ++v)
        if (graph.leaves[v] && graph.combinationOf[v] != UINT32_MAX) endsHere[graph.combinationOf[v]] = 1;
    for (std::uint32_t v = 0; v < graph.combinationOf.size(); ++v) {
        if (graph.standIn[v] != UINT32_MAX) stoodFor[graph.standIn[v]].push_back(v);
        std::uint32_t c = graph.combinationOf[v];
        if (c == UINT32_MAX) continue;
        std::size_t stage = stages_[c];
        // The last stage, shown once every other is done, tells the way out.
        if (doneFlags(stage).empty()) {
            // An ending one tap away in any played state excuses all states with the same flags,
            // as the hint stage depends on the flags alone.
            if (complete && graph.alive[v] && !endsHere[c]) note(HintFault::Kind::Unhinted, stage, v);
        } else if (finished(c, stage)) {
            note(HintFault::Kind::Finished, stage, v);
        } else if (graph.alive[v]) {
            shownIn[stage].push_back(v);
        }
    }
    // In a partial search, a missing path could merely be one not yet explored, so nothing is
    // concluded from it.
    if (complete)
        for (const auto& [stage, states] : shownIn) {
            std::vector<char> reach = canReach(graph, stoodFor, stage);
            for (std::uint32_t v : states)
                if (!reach[v]) note(HintFault::Kind::Undoable, stage, v);
        }
    std::vector<StateFault> out;
    for (const auto& [what, v] : nearest) out.push_back({v, what.first, what.second});
    return out;
}

}  // namespace solve
