/*
 * Turns the JSON values of a scene file into typed fields, and binding texts into calls on
 * components. Each reader here checks the shape and range of a value first, reports a bad one
 * through the context and then returns with the field as it was. Objects are looked up through the
 * same context, so a reference can only name what the context finds. Asset paths are checked
 * separately, on fields already read.
 */
#include "engine/field_codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/format.h"
#include "engine/registry.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr const char* kFloatRange = "from -3.4e38 to 3.4e38";

// Compares as a double, before narrowing: 1e39 is refused here instead of being converted out of
// range.
bool isFloat(const json& v) { return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max(); }

// Needs room for max floats in out. Parts the list leaves out keep the caller's defaults, and a
// bad element can leave out half written, so callers pass a scratch array.
bool numbers(const json& v, std::size_t min, std::size_t max, float* out) {
    if (!v.is_array() || v.size() < min || v.size() > max) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!isFloat(v[i])) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length check keeps every pair of digits inside the text. Each pair becomes a part from 0 to
// 1: "#ff8000" gives 1, 128/255 (about 0.5) and 0, and alpha stays 1 without a fourth pair.
bool parseHexColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

// A number must take up the whole text: "5x", " 5" and an empty text are refused. out may be
// written even on failure, so use it only when this returns true.
bool parseArg(std::string_view text, ArgKind kind, Arg& out) {
    auto end = text.data() + text.size();
    switch (kind) {
        case ArgKind::None: return text.empty();
        case ArgKind::Int: {
            int v = 0;
            auto r = std::from_chars(text.data(), end, v);
            out = v;
            return !text.empty() && r.ec == std::errc() && r.ptr == end;
        }
        case ArgKind::Float: {
            float v = 0;
            auto r = std::from_chars(text.data(), end, v);
            out = v;
            return !text.empty() && r.ec == std::errc() && r.ptr == end;
        }
        case ArgKind::String: out = std::string(text); return true;
    }
    return false;
}

const char* argName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "a whole number";
        case ArgKind::Float: return "a number";
        case ArgKind::String: return "a text";
    }
    return "";
}

}  // namespace

void FieldCodec<int>::read(const json& v, int& out, FieldContext& ctx) {
    if (!v.is_number_integer()) return ctx.fail("expected a whole number");
    // Unsigned values are compared as unsigned: read as signed, 18446744073709551615 would turn
    // into -1 and pass.
    bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                       : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                             v.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) return ctx.fail("expected a whole number from -2147483648 to 2147483647");
    out = v.get<int>();
}

void FieldCodec<float>::read(const json& v, float& out, FieldContext& ctx) {
    if (!v.is_number()) return ctx.fail("expected a number");
    if (!isFloat(v)) return ctx.fail(std::string("expected a number ") + kFloatRange);
    out = v.get<float>();
}

void FieldCodec<Vec2>::read(const json& v, Vec2& out, FieldContext& ctx) {
    float p[2] = {};
    if (!numbers(v, 2, 2, p)) return ctx.fail("expected [x, y]");
    out = {p[0], p[1]};
}

void FieldCodec<Vec3>::read(const json& v, Vec3& out, FieldContext& ctx) {
    float p[3] = {};
    // With two parts, z stays 0.
    if (!numbers(v, 2, 3, p)) return ctx.fail("expected [x, y] or [x, y, z]");
    out = {p[0], p[1], p[2]};
}

void FieldCodec<Color>::read(const json& v, Color& out, FieldContext& ctx) {
    float p[4] = {1, 1, 1, 1};
    // A text that is no hex color falls through to numbers, which refuses anything but a list, so
    // one message covers both forms.
    if (v.is_string() && parseHexColor(v.get<std::string>(), out)) return;
    if (!numbers(v, 3, 4, p)) return ctx.fail("expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] from 0 to 1");
    out = {p[0], p[1], p[2], p[3]};
}

void FieldCodec<Ref<GameObject>>::read(const json& v, Ref<GameObject>& out, FieldContext& ctx) {
    // null clears the reference without a complaint, unlike a path that finds nothing.
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    if (!v.is_string()) return ctx.fail("expected the path of an object, in quotes");
    std::string path = v.get<std::string>();
    GameObject* target = ctx.object(path);
    if (!target) return ctx.fail("no object \"" + path + "\" in this scene");
    out = target;
}

void FieldCodec<Binding>::read(const json& v, Binding& out, FieldContext& ctx) {
    if (!v.is_string()) return ctx.fail("expected \"Object/Path/Type.Operation\"");
    parseBinding(v.get<std::string>(), out, ctx);
}

// Works from the outside in: "Room/Door/Lock.Turn(3)" gives the argument "3", then the path
// "Room/Door", the type "Lock" and the operation "Turn". Each part is then looked up in turn, so
// the message names the first one that fails.
bool parseBinding(std::string_view text, Binding& out, FieldContext& ctx) {
    std::string_view call = text;
    std::string_view argText;
    bool hasArg = false;
    // The argument is cut off first, so that a '/' or '.' inside it, as in "(a/b.png)", cannot
    // move the splits below.
    if (auto open = call.find('('); open != std::string_view::npos) {
        if (call.back() != ')') {
            ctx.fail("\"" + std::string(text) + "\": expected a closing ')'");
            return false;
        }
        argText = call.substr(open + 1, call.size() - open - 2);
        call = call.substr(0, open);
        hasArg = true;
    }
    auto slash = call.rfind('/');
    auto dot = call.rfind('.');
    // A last dot before the last slash belongs to an object's name, so no operation was given.
    if (slash == std::string_view::npos || dot == std::string_view::npos || dot < slash) {
        ctx.fail("\"" + std::string(text) + "\": expected \"Object/Path/Type.Operation\"");
        return false;
    }
    std::string path(call.substr(0, slash));
    std::string typeName(call.substr(slash + 1, dot - slash - 1));
    std::string opName(call.substr(dot + 1));
    GameObject* object = ctx.object(path);
    if (!object) {
        ctx.fail("no object \"" + path + "\" in this scene");
        return false;
    }
    const TypeInfo* type = Registry::instance().find(typeName);
    if (!type) {
        ctx.fail("unknown component type \"" + typeName + "\"");
        return false;
    }
    Component* target = nullptr;
    // Compares type records, so a component of a derived type with its own record does not match,
    // though getComponent would accept it.
    for (auto& c : object->components())
        if (&c->type() == type) target = c.get();
    if (!target) {
        ctx.fail("object \"" + path + "\" has no " + typeName + " component");
        return false;
    }
    const OperationInfo* op = type->operation(opName);
    if (!op || !op->bindable) {
        ctx.fail(typeName + " has no operation \"" + opName + "\" that a button can call");
        return false;
    }
    Arg arg;
    // Parentheses must be there exactly when the operation takes an argument: "Turn()" fails for
    // one that takes none, while for a text argument "()" passes the empty text.
    if ((op->arg == ArgKind::None) == hasArg || !parseArg(argText, op->arg, arg)) {
        ctx.fail(typeName + "." + opName + " takes " + argName(op->arg));
        return false;
    }
    // Written only once every check has passed, so a failed parse leaves the old binding whole.
    out = {target, op, std::move(arg)};
    return true;
}

// Judges the text alone, without looking at the disk. Whole parts are compared, so "a..b.png"
// passes, while "a/../b.png" is refused even though it would end up inside the folder.
bool staysInAssets(std::string_view path) {
    std::filesystem::path p(path);
    return !p.has_root_path() && std::none_of(p.begin(), p.end(), [](const auto& part) { return part == ".."; });
}

void checkAssetPaths(const std::string& path, FieldContext& ctx) {
    if (!staysInAssets(path)) ctx.fail(inQuotes(path) + " leaves the assets folder (no root, no \"..\")");
}

void checkAssetPaths(const platform::SharedString& path, FieldContext& ctx) { checkAssetPaths(path.str(), ctx); }

void checkAssetPaths(const std::vector<std::string>& paths, FieldContext& ctx) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Puts the position in front of the message, so a bad third path is reported as "[2]:
        // ...".
        IndexedContext element(ctx, i);
        checkAssetPaths(paths[i], element);
    }
}

}  // namespace engine
