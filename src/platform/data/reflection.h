#pragma once

// Designer data binding. Each component class declares its designer fields
// and the operations event lists may call, once, in a static reflect function
// beside its definition, and registers itself by name:
//
//   void MyDragScript::reflect(engine::Reflector<MyDragScript>& r) {
//       r.field("Indicate", &MyDragScript::Indicate);
//       r.field("canvas", &MyDragScript::canvas);
//       r.operation("OnPressed", &MyDragScript::OnPressed);
//   }
//   ATELIER_REGISTER(MyDragScript)
//
// Field values come from scene JSON through Codec<V>; references name objects
// by their path in the scene ("Canvas/Panel/Button").

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/data/codec.h"
#include "platform/data/reflection_fwd.h"
#include "platform/data/required.h"

namespace engine {

class Component;

// One designer-set field of a class or record.
struct FieldInfo {
    std::string name;
    std::function<void(void* owner, const nlohmann::json&, BindContext&)> read;
    std::function<nlohmann::json(const void* owner)> write;
    std::function<void(void* owner, const RefRemap&)> remap;
    bool required = false;  // the scene check reports it when left unset
};

// Returned by Reflector::field so a declaration can go on:
//   r.field("LMM", &LMPh1Bowl::LMM).required();
class FieldDeclaration {
  public:
    FieldDeclaration(std::vector<FieldInfo>& fields, size_t index)
        : fields_(fields), index_(index) {}
    // The designer must set this field (a reference left unset is a scene error).
    FieldDeclaration& required() {
        fields_[index_].required = true;
        return *this;
    }

  private:
    std::vector<FieldInfo>& fields_;
    size_t index_;
};

// An operation callable from event lists.
struct OperationInfo {
    std::string name;
    Argument::Kind arg = Argument::Kind::None;
    std::function<void(Component&, const Argument&)> call;
};

class TypeInfo {
  public:
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
    void remapAll(Component& c, const RefRemap& map) const;
};

namespace detail {
template <class A>
using Plain = std::remove_cvref_t<A>;

template <class A>
constexpr Argument::Kind argKind() {
    using P = Plain<A>;
    if constexpr (std::is_same_v<P, int>)
        return Argument::Kind::Int;
    else if constexpr (std::is_same_v<P, float>)
        return Argument::Kind::Float;
    else if constexpr (std::is_same_v<P, bool>)
        return Argument::Kind::Bool;
    else if constexpr (std::is_same_v<P, std::string>)
        return Argument::Kind::Text;
    else if constexpr (std::is_same_v<P, GameObject*> || std::is_same_v<P, Ref<GameObject>>)
        return Argument::Kind::Object;
    else
        static_assert(sizeof(P) == 0, "unsupported event-list argument type");
}

template <class A>
Plain<A> argValue(const Argument& a) {
    using P = Plain<A>;
    if constexpr (std::is_same_v<P, int>)
        return a.i;
    else if constexpr (std::is_same_v<P, float>)
        return a.f;
    else if constexpr (std::is_same_v<P, bool>)
        return a.b;
    else if constexpr (std::is_same_v<P, std::string>)
        return a.text;
    else if constexpr (std::is_same_v<P, GameObject*>)
        return a.object.get();
    else
        return a.object;
}
}  // namespace detail

// Declares the fields and operations of class C (a component or a record).
template <class C>
class Reflector {
  public:
    explicit Reflector(TypeInfo& info) : info_(info) {}

    // A designer field stored in member `m` (of C or one of its bases).
    template <class B, class V>
    FieldDeclaration field(std::string name, V B::*m) {
        static_assert(std::is_base_of_v<B, C>);
        FieldInfo f;
        f.name = std::move(name);
        f.read = [m](void* o, const nlohmann::json& j, BindContext& ctx) {
            Codec<V>::read(j, static_cast<C*>(o)->*m, ctx);
        };
        f.write = [m](const void* o) { return Codec<V>::write(static_cast<const C*>(o)->*m); };
        f.remap = [m](void* o, const RefRemap& map) {
            Codec<V>::remap(static_cast<C*>(o)->*m, map);
        };
        return add(std::move(f));
    }

    // A designer field read and written through accessors (for values with side effects).
    template <class V, class Get, class Set>
    FieldDeclaration property(std::string name, Get get, Set set) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [set](void* o, const nlohmann::json& j, BindContext& ctx) {
            V v{};
            Codec<V>::read(j, v, ctx);
            (static_cast<C*>(o)->*set)(v);
        };
        f.write = [get](const void* o) {
            return Codec<V>::write((static_cast<const C*>(o)->*get)());
        };
        f.remap = [](void*, const RefRemap&) {};
        return add(std::move(f));
    }

    template <class B>
    void operation(std::string name, void (B::*fn)()) {
        static_assert(std::is_base_of_v<B, C>);
        info_.operations.push_back(
            {std::move(name), Argument::Kind::None,
             [fn](Component& c, const Argument&) { (static_cast<C&>(c).*fn)(); }});
    }
    template <class B, class A>
    void operation(std::string name, void (B::*fn)(A)) {
        static_assert(std::is_base_of_v<B, C>);
        info_.operations.push_back(
            {std::move(name), detail::argKind<A>(), [fn](Component& c, const Argument& a) {
                 (static_cast<C&>(c).*fn)(detail::argValue<A>(a));
             }});
    }

  private:
    FieldDeclaration add(FieldInfo f) {
        info_.fields.push_back(std::move(f));
        return {info_.fields, info_.fields.size() - 1};
    }
    TypeInfo& info_;
};

// Every registered component class by name (the one named singleton of data binding).
class TypeRegistry {
  public:
    static TypeRegistry& instance();

    template <class T>
    const TypeInfo& add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->type = typeid(T);
        Reflector<T> r(*info);
        T::reflect(r);
        if constexpr (std::is_base_of_v<Component, T>) {
            info->create = [] { return std::unique_ptr<Component>(new T()); };
            info->clone = [raw = info.get()](const Component& src) {
                std::unique_ptr<Component> copy;
                if constexpr (std::is_copy_constructible_v<T>) {
                    copy.reset(new T(static_cast<const T&>(src)));
                } else {
                    copy.reset(new T());
                    for (auto& f : raw->fields) {
                        BindContext quiet;
                        f.read(copy.get(), f.write(&src), quiet);
                    }
                }
                return copy;
            };
        }
        return insert(std::move(info));
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<const TypeInfo*> all() const;

  private:
    const TypeInfo& insert(std::unique_ptr<TypeInfo> info);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, const TypeInfo*> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

// Record types (plain designer data) reflect the same way and are read
// through Codec<Record>; they register nothing.
template <class R>
const TypeInfo& recordInfo() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.type = typeid(R);
        Reflector<R> r(t);
        R::reflect(r);
        return t;
    }();
    return info;
}

}  // namespace engine

#define ATELIER_CONCAT_INNER(a, b) a##b
#define ATELIER_CONCAT(a, b) ATELIER_CONCAT_INNER(a, b)
// Registers component class T under its own name for scene data.
#define ATELIER_REGISTER(T)                                                            \
    namespace {                                                                        \
    [[maybe_unused]] const ::engine::TypeInfo& ATELIER_CONCAT(registered_, __LINE__) = \
        ::engine::TypeRegistry::instance().add<T>(#T);                                 \
    }
