/*
 * Turns a designer's event list from scene JSON into bindings, runs them, and writes them back
 * out. Reading does the fallible work up front: it resolves the target path, finds the component
 * and operation, and checks the argument, so invoke only follows stored references. An entry that
 * cannot be bound is left out while the rest of the list still loads. After a deep copy, remap
 * moves the references onto the copied objects.
 */
#include "platform/data/event_list.h"

#include "platform/core/game_object.h"
#include "platform/data/reflection.h"

namespace engine {

void EventList::invoke(float value) const {
    // Copy: a binding may change this very list (a button that rebinds itself).
    const auto bindings = bindings_;
    for (const Binding& b : bindings) {
        switch (b.action) {
            case Binding::Action::SetActive:
                if (b.target) b.target->setActive(b.argument.b);
                break;
            case Binding::Action::SetEnabled:
                if (b.component) b.component->setEnabled(b.argument.b);
                break;
            case Binding::Action::Call:
                if (b.component && b.operation) {
                    // The event's value goes into a copy, since the stored argument must stay as
                    // bound: a slider at 0.75 passes 0.75 now and its new value next time.
                    Argument a = b.argument;
                    if (b.dynamicFloat) a.f = value;
                    b.operation->call(*b.component, a);
                }
                break;
        }
    }
    // Copied only after the bindings have run, so a listener that a binding adds is called in this
    // same pass. One that a plain listener adds waits for the next invoke, unless it takes a
    // float.
    const auto listeners = listeners_;
    for (auto& fn : listeners) fn();
    const auto floatListeners = floatListeners_;
    for (auto& fn : floatListeners) fn(value);
}

namespace {

// Fills the one member of `a` that `kind` selects. A break means the JSON type is wrong and leads
// to the message at the end; the inner `return false` skips that message. None accepts whatever is
// given and ignores it.
bool readArgument(const nlohmann::json& j, Argument::Kind kind, Argument& a, BindContext& ctx) {
    a.kind = kind;
    switch (kind) {
        case Argument::Kind::None:
            return true;
        case Argument::Kind::Int:
            // 2 is accepted here but 2.0 is not, as the JSON library stores that as a float.
            if (!j.is_number_integer()) break;
            if (auto n = detail::numberFor<int>(j, ctx)) {
                a.i = static_cast<int>(*n);
                return true;
            }
            return false;
        case Argument::Kind::Float:
            if (!j.is_number()) break;
            if (auto n = detail::numberFor<float>(j, ctx)) {
                a.f = static_cast<float>(*n);
                return true;
            }
            return false;
        case Argument::Kind::Bool:
            if (!j.is_boolean()) break;
            a.b = j.get<bool>();
            return true;
        case Argument::Kind::Text:
            if (!j.is_string()) break;
            a.text = j.get<std::string>();
            return true;
        case Argument::Kind::Object:
            if (j.is_null()) return true;
            if (!j.is_string()) break;
            a.object = ctx.resolve(j.get<std::string>());
            return true;
    }
    ctx.error("event argument " + j.dump() + " does not fit the operation");
    return false;
}

}  // namespace

void Codec<EventList>::read(const nlohmann::json& j, EventList& v, BindContext& ctx) {
    if (!j.is_array()) return detail::typeError(ctx, "an event list", j);
    // Only the bindings are replaced: listeners added by code stay, and a value that is not a list
    // leaves the old bindings in place.
    v.bindings().clear();
    for (const auto& e : j) {
        if (!e.is_object() || !e.contains("target") || !e["target"].is_string() ||
            !e.contains("call") || !e["call"].is_string()) {
            ctx.error("an event needs \"target\" and \"call\": " + e.dump());
            continue;
        }
        EventList::Binding b;
        GameObject* target = ctx.resolve(e["target"].get<std::string>());
        if (!target) continue;
        b.target = target;
        const std::string call = e["call"].get<std::string>();
        const nlohmann::json arg = e.value("arg", nlohmann::json());
        const nlohmann::json component = e.value("component", nlohmann::json(""));
        if (!component.is_string()) {
            detail::typeError(ctx, "a component class name for \"component\"", component);
            continue;
        }
        const std::string componentName = component.get<std::string>();
        // Handled before the class lookup because it acts on the object itself and needs no
        // component.
        if (call == "SetActive") {
            b.action = EventList::Binding::Action::SetActive;
            if (!readArgument(arg, Argument::Kind::Bool, b.argument, ctx)) continue;
            v.addBinding(std::move(b));
            continue;
        }
        const TypeInfo* type = TypeRegistry::instance().find(componentName);
        if (!type) {
            ctx.error("event names unknown component '" + componentName + "'");
            continue;
        }
        // Compares the exact class, so a derived component does not match; with two of the same
        // class the last one wins.
        for (auto& c : target->components())
            if (std::type_index(typeid(*c)) == type->type) b.component = c.get();
        if (!b.component) {
            ctx.error("object '" + target->path() + "' has no " + componentName);
            continue;
        }
        if (call == "SetEnabled") {
            b.action = EventList::Binding::Action::SetEnabled;
            if (!readArgument(arg, Argument::Kind::Bool, b.argument, ctx)) continue;
        } else {
            b.operation = type->operation(call);
            if (!b.operation) {
                ctx.error(componentName + " has no operation '" + call + "'");
                continue;
            }
            // A float operation without "arg" takes the value the event carries; with "arg": 0.5
            // every event passes 0.5.
            if (arg.is_null() && b.operation->arg == Argument::Kind::Float) {
                b.dynamicFloat = true;
                b.argument.kind = Argument::Kind::Float;
            } else if (!readArgument(arg, b.operation->arg, b.argument, ctx)) {
                continue;
            }
        }
        v.addBinding(std::move(b));
    }
}

nlohmann::json Codec<EventList>::write(const EventList& v) {
    auto out = nlohmann::json::array();
    for (auto& b : v.bindings()) {
        nlohmann::json e;
        e["target"] = detail::pathOf(b.target.get());
        switch (b.action) {
            case EventList::Binding::Action::SetActive:
                e["call"] = "SetActive";
                break;
            case EventList::Binding::Action::SetEnabled:
                e["call"] = "SetEnabled";
                break;
            case EventList::Binding::Action::Call:
                e["call"] = b.operation ? b.operation->name : "";
                break;
        }
        out.push_back(e);
    }
    return out;
}

void Codec<EventList>::remap(EventList& v, const RefRemap& map) {
    for (auto& b : v.bindings()) {
        // All three references must move, or the copy's events would still act on the original;
        // `operation` describes the class and is shared.
        Codec<Ref<GameObject>>::remap(b.target, map);
        Codec<Ref<Component>>::remap(b.component, map);
        Codec<Ref<GameObject>>::remap(b.argument.object, map);
    }
}

}  // namespace engine
