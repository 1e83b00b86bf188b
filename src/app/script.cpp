#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "engine/registry.h"

namespace app {

namespace {

bool isNumber(const std::string& text) {
    double v = 0;
    auto end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, v);
    return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

// "[PATH/]Type.Op" or "...Op(arg)": the type and operation must exist.
std::string checkCall(const std::string& call) {
    std::string head = call.substr(0, call.find('('));
    auto slash = head.rfind('/');
    auto dot = head.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "expected [PATH/]Type.Operation";
    std::string typeName = head.substr(slash == std::string::npos ? 0 : slash + 1, dot - (slash == std::string::npos ? 0 : slash + 1));
    const engine::TypeInfo* type = engine::Registry::instance().find(typeName);
    if (!type) return "unknown component type \"" + typeName + "\"";
    const engine::OperationInfo* op = type->operation(head.substr(dot + 1));
    if (!op || !op->bindable) return typeName + " has no operation \"" + head.substr(dot + 1) + "\"";
    return {};
}

std::string checkEvent(const ScriptEvent& e) {
    const auto& a = e.args;
    if (e.verb == "tap") {
        if (a.size() == 1 || (a.size() == 2 && isNumber(a[0]) && isNumber(a[1]))) return {};
        return "tap needs an object path or a point X Y";
    }
    if (e.verb == "call") return a.size() == 1 ? checkCall(a[0]) : "call needs one [PATH/]Type.Operation";
    if (e.verb == "flag") {
        int n = -1;
        if (a.size() == 2 && isNumber(a[0]) && (a[1] == "0" || a[1] == "1")) std::from_chars(a[0].data(), a[0].data() + a[0].size(), n);
        return n >= 0 && n < 256 ? std::string() : "flag needs an index from 0 to 255 and 0 or 1";
    }
    if (e.verb == "key") return a.size() == 1 && a[0] == "back" ? std::string() : "the only key is \"back\"";
    if (e.verb == "background" || e.verb == "foreground") return a.empty() ? std::string() : e.verb + " takes nothing more";
    if (e.verb == "slide") return a.size() == 2 && isNumber(a[1]) ? std::string() : "slide needs a slider path and a value";
    if (e.verb == "screenshot") return a.size() == 1 ? std::string() : "screenshot needs one file name";
    return "unknown event \"" + e.verb + "\"";
}

}  // namespace

std::vector<ScriptEvent> parseScript(const std::string& text, const std::string& name) {
    std::vector<ScriptEvent> events;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string time;
        if (!(words >> time)) continue;
        ScriptEvent e;
        e.line = number;
        auto where = name + " line " + std::to_string(number) + ": ";
        auto r = std::from_chars(time.data(), time.data() + time.size(), e.time);
        if (r.ec != std::errc() || r.ptr != time.data() + time.size() || e.time < 0)
            throw UsageError(where + "a line starts with its time in seconds, not \"" + time + "\".");
        if (!(words >> e.verb)) throw UsageError(where + "the time is not followed by an event.");
        if (e.verb == "screenshot" || e.verb == "tap") {  // a path or file may hold spaces
            std::string rest;
            std::getline(words >> std::ws, rest);
            while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
            std::istringstream parts(rest);
            std::string x, y, extra;
            if (e.verb == "tap" && (parts >> x >> y) && !(parts >> extra) && isNumber(x) && isNumber(y)) e.args = {x, y};
            else if (!rest.empty()) e.args = {rest};
        } else {
            for (std::string w; words >> w;) e.args.push_back(w);
        }
        if (std::string problem = checkEvent(e); !problem.empty()) throw UsageError(where + problem + ".");
        events.push_back(std::move(e));
    }
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return events;
}

std::vector<ScriptEvent> readScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw UsageError("The script " + file.string() + " cannot be read.");
    std::ostringstream text;
    text << in.rdbuf();
    return parseScript(text.str(), file.filename().string());
}

}  // namespace app
