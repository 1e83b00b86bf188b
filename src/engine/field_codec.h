#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/operation.h"
#include "engine/ref.h"
#include "platform/display.h"

namespace engine {

// What a field reader may ask of the scene being loaded: the objects it
// holds, by path, and a place to report a value it cannot take.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    virtual GameObject* object(std::string_view path) = 0;
    virtual void fail(const std::string& message) = 0;
    // For the type name in messages about component references.
    static std::string typeName(const std::type_info& type);
};

// FieldCodec<T>::read(json, out, context) for every type a public field may have.
template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static void read(const nlohmann::json& v, bool& out, FieldContext& ctx) {
        if (!v.is_boolean()) return ctx.fail("expected true or false");
        out = v.get<bool>();
    }
};

template <>
struct FieldCodec<int> {
    static void read(const nlohmann::json& v, int& out, FieldContext& ctx);
};

// Numbers beyond a float's range are refused: they would not convert.
template <>
struct FieldCodec<float> {
    static void read(const nlohmann::json& v, float& out, FieldContext& ctx);
};

template <>
struct FieldCodec<std::string> {
    static void read(const nlohmann::json& v, std::string& out, FieldContext& ctx) {
        if (!v.is_string()) return ctx.fail("expected a text in quotes");
        out = v.get<std::string>();
    }
};

template <>
struct FieldCodec<platform::SharedString> {
    static void read(const nlohmann::json& v, platform::SharedString& out, FieldContext& ctx) {
        if (!v.is_string()) return ctx.fail("expected a text in quotes");
        out = v.get<std::string>();
    }
};

template <>
struct FieldCodec<Vec2> {
    static void read(const nlohmann::json& v, Vec2& out, FieldContext& ctx);
};

template <>
struct FieldCodec<Vec3> {
    static void read(const nlohmann::json& v, Vec3& out, FieldContext& ctx);
};

// "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] with parts from 0 to 1.
template <>
struct FieldCodec<Color> {
    static void read(const nlohmann::json& v, Color& out, FieldContext& ctx);
};

// An object path within the same scene; null leaves the reference empty.
template <>
struct FieldCodec<Ref<GameObject>> {
    static void read(const nlohmann::json& v, Ref<GameObject>& out, FieldContext& ctx);
};

// A component reference is written as the path of its object; the object
// must carry a component of the field's type.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void read(const nlohmann::json& v, Ref<T>& out, FieldContext& ctx) {
        Ref<GameObject> object;
        FieldCodec<Ref<GameObject>>::read(v, object, ctx);
        if (!object) return;
        T* component = object->getComponent<T>();
        if (!component)
            return ctx.fail("object \"" + object->path() + "\" has no " + FieldContext::typeName(typeid(T)) +
                            " component");
        out = component;
    }
};

// "Object/Path/Type.Operation" or "...Type.Operation(argument)"; the type
// must be on that object and the operation bindable.
template <>
struct FieldCodec<Binding> {
    static void read(const nlohmann::json& v, Binding& out, FieldContext& ctx);
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static void read(const nlohmann::json& v, std::vector<E>& out, FieldContext& ctx);
};

// Element problems name the index: "boxButton[2]: ...".
class IndexedContext final : public FieldContext {
public:
    IndexedContext(FieldContext& outer, std::size_t index) : outer_(outer), index_(index) {}
    GameObject* object(std::string_view path) override { return outer_.object(path); }
    void fail(const std::string& message) override { outer_.fail("[" + std::to_string(index_) + "]: " + message); }

private:
    FieldContext& outer_;
    std::size_t index_;
};

template <class E>
void FieldCodec<std::vector<E>>::read(const nlohmann::json& v, std::vector<E>& out, FieldContext& ctx) {
    if (!v.is_array()) return ctx.fail("expected a list in [ ]");
    std::vector<E> items(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        IndexedContext element(ctx, i);
        E value{};  // through a temporary, so std::vector<bool> works too
        FieldCodec<E>::read(v[i], value, element);
        items[i] = std::move(value);
    }
    out = std::move(items);
}

// A file of the assets folder is named by a path relative to it that never
// leaves it: no root, no "..". An empty path names no file.
bool staysInAssets(std::string_view path);
// Reports each path of a field that names asset files and leaves the folder.
void checkAssetPaths(const std::string& path, FieldContext& ctx);
void checkAssetPaths(const platform::SharedString& path, FieldContext& ctx);
void checkAssetPaths(const std::vector<std::string>& paths, FieldContext& ctx);

// Parses a binding text against the objects of a scene; used by the Binding
// codec and by scripts. Returns false and reports through the context.
bool parseBinding(std::string_view text, Binding& out, FieldContext& ctx);

}  // namespace engine
