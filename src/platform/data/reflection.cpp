/*
 * Stores the description of each registered component class and looks it up by name or by C++
 * type; fields and operations are found by a linear scan in which the first match wins.
 */
#include "platform/data/reflection.h"

#include "platform/core/component.h"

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

void TypeInfo::remapAll(Component& c, const RefRemap& map) const {
    for (auto& f : fields) f.remap(&c, map);
}

TypeRegistry& TypeRegistry::instance() {
    // Built on first use, because classes register from static initialisers in other files, whose
    // order is not fixed.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo& TypeRegistry::insert(std::unique_ptr<TypeInfo> info) {
    // Taken before the move: the heap object keeps its address, so the maps' pointers stay valid
    // as types_ grows.
    const TypeInfo& ref = *info;
    byName_[ref.name] = &ref;
    byType_[ref.type] = &ref;
    types_.push_back(std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

}  // namespace engine
