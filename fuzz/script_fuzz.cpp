// Scripts as a hostile user might write them. Whatever the reader lets
// through must be playable as it stands: times in range and in order, tap
// points and slide values finite, flag indices within the store. A crash,
// undefined behaviour or an event that breaks these is a finding.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/numbers.h"
#include "app/options.h"
#include "app/script.h"

namespace {

bool playable(const app::ScriptEvent& e) {
    bool point = e.verb != "tap" || e.args.size() == 1 || (std::isfinite(e.x) && std::isfinite(e.y));
    bool flag = e.verb != "flag" || (e.flag >= 0 && e.flag <= 255);
    bool slide = e.verb != "slide" || std::isfinite(e.value);
    return e.time >= 0 && e.time <= app::kLongestRun && point && flag && slide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto events = app::parseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
        for (std::size_t i = 0; i < events.size(); ++i)
            if (!playable(events[i]) || (i > 0 && events[i].time < events[i - 1].time)) std::abort();
    } catch (const app::UsageError&) {
    }
    return 0;
}
