#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/field_codec.h"
#include "engine/operation.h"

namespace engine {

struct FieldInfo {
    std::string name;
    // Reads the scene file's value into the component; problems go to the context.
    std::function<void(Component&, const nlohmann::json&, FieldContext&)> read;
    // For a reference the scene must fill: whether the component's reference
    // is unset (so a content check can ask for each of them). Empty for
    // other fields and for optional references.
    std::function<bool(const Component&)> unsetReference;
};

template <class F>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

// What the engine knows of a component type: how to make one, which public
// fields a scene file may set, which operations bindings and delayed calls reach.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    bool frameStep = true;  // the class has an update of its own

    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
};

class Registry {
public:
    static Registry& instance();
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    template <class C>
    const TypeInfo& of() const {
        return *find(std::type_index(typeid(C)));
    }
    std::vector<const TypeInfo*> all() const;

    template <class C>
    static bool add(const char* name);

private:
    TypeInfo& insert(TypeInfo info);
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

// Fills a TypeInfo from member pointers, so the registered name of every
// field and operation is the member's own (see KELO_FIELD and KELO_OP).
template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F>
    TypeBuilder& field(const char* name, F C::*member, bool optional = false) {
        FieldInfo field{name,
                        [member](Component& c, const nlohmann::json& v, FieldContext& ctx) {
                            FieldCodec<F>::read(v, static_cast<C&>(c).*member, ctx);
                        },
                        nullptr};
        if constexpr (IsRef<F>::value)
            if (!optional)
                field.unsetReference = [member](const Component& c) { return !(static_cast<const C&>(c).*member); };
        info_.fields.push_back(std::move(field));
        return *this;
    }
    // A field that names files of the assets folder, refused when a path leaves it.
    template <class F>
    TypeBuilder& asset(const char* name, F C::*member) {
        info_.fields.push_back({name,
                                [member](Component& c, const nlohmann::json& v, FieldContext& ctx) {
                                    F& value = static_cast<C&>(c).*member;
                                    FieldCodec<F>::read(v, value, ctx);
                                    checkAssetPaths(value, ctx);
                                },
                                nullptr});
        return *this;
    }
    TypeBuilder& op(const char* name, void (C::*fn)(), bool bindable = true) {
        return add(name, ArgKind::None, bindable, [fn](Component& c, const Arg&) { (static_cast<C&>(c).*fn)(); });
    }
    TypeBuilder& op(const char* name, void (C::*fn)(int), bool bindable = true) {
        return add(name, ArgKind::Int, bindable,
                   [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(std::get<int>(a)); });
    }
    TypeBuilder& op(const char* name, void (C::*fn)(float), bool bindable = true) {
        return add(name, ArgKind::Float, bindable,
                   [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(std::get<float>(a)); });
    }
    TypeBuilder& op(const char* name, void (C::*fn)(const std::string&), bool bindable = true) {
        return add(name, ArgKind::String, bindable,
                   [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(std::get<std::string>(a)); });
    }
    // An operation reached only by the component's own delayed calls.
    TypeBuilder& callback(const char* name, void (C::*fn)()) { return op(name, fn, false); }

private:
    TypeBuilder& add(const char* name, ArgKind arg, bool bindable, std::function<void(Component&, const Arg&)> call) {
        info_.operations.push_back({name, arg, bindable, std::move(call)});
        return *this;
    }
    TypeInfo& info_;
};

template <class C>
bool Registry::add(const char* name) {
    static_assert(std::is_base_of_v<Component, C>);
    TypeInfo info;
    info.name = name;
    info.type = std::type_index(typeid(C));
    info.create = [] { return std::unique_ptr<Component>(new C()); };
    info.frameStep = C::keloHasFrameStep();
    TypeInfo& stored = instance().insert(std::move(info));
    TypeBuilder<C> builder(stored);
    C::describe(builder);
    return true;
}

}  // namespace engine

// In the class's .cpp file, followed by the body that lists fields and operations.
#define KELO_REGISTER(Class)                                                                             \
    [[maybe_unused]] static const bool kelo_registered_##Class = ::engine::Registry::add<Class>(#Class); \
    void Class::describe([[maybe_unused]] ::engine::TypeBuilder<Class>& type)

// Inside a KELO_REGISTER body: the name is the member's own, letter for letter.
#define KELO_FIELD(member) type.field(#member, &Self::member)
// A field naming asset files (pictures, sounds, music).
#define KELO_ASSET_FIELD(member) type.asset(#member, &Self::member)
// A reference the component can do without (it finds or makes its target itself).
#define KELO_OPTIONAL_FIELD(member) type.field(#member, &Self::member, true)
#define KELO_OP(member) type.op(#member, &Self::member)
#define KELO_CALLBACK(member) type.callback(#member, &Self::member)
