/*
 * Keeps one record for each registered component type and finds it by name, for scene files, or by
 * C++ type. The name map owns the records and the type map only points at them. Registry::add
 * stores a record through insert first and lets the class fill in its fields and operations
 * afterwards, through the reference that insert returns.
 */
#include "engine/registry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view n) const {
    for (auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

Registry& Registry::instance() {
    static Registry registry;
    return registry;
}

TypeInfo& Registry::insert(TypeInfo info) {
    auto stored = std::make_unique<TypeInfo>(std::move(info));
    // The record lives on the heap, so this reference and the pointer in byType_ stay good when
    // the unique_ptr moves into the map.
    TypeInfo& ref = *stored;
    byType_[ref.type] = &ref;
    byName_[ref.name] = std::move(stored);
    return ref;
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::all() const {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : byName_) out.push_back(info.get());
    return out;
}

std::string FieldContext::typeName(const std::type_info& type) {
    if (const TypeInfo* info = Registry::instance().find(std::type_index(type))) return info->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, hence free; a null pointer is harmless
    // here.
    std::free(demangled);
    return name;
}

}  // namespace engine
