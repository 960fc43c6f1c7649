#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/reflection_fwd.h"

namespace engine {

// A designer-bound list of calls (a button's click, a tween's completion, a
// tool's PointerDown) plus listeners added by code. Bindings are either an
// operation of a behaviour on a named object, with at most one fixed
// argument, or a built-in: activate/deactivate an object, enable/disable a
// component.
class EventList {
  public:
    struct Binding {
        enum class Action { Call, SetActive, SetEnabled };
        Action action = Action::Call;
        Ref<GameObject> target;
        Ref<Component> component;  // for Call and SetEnabled
        const OperationInfo* operation = nullptr;
        Argument argument;
        bool dynamicFloat = false;  // takes the value the event carries (sliders)
    };

    void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void addListener(std::function<void(float)> fn) { floatListeners_.push_back(std::move(fn)); }
    void removeAllListeners() {
        listeners_.clear();
        floatListeners_.clear();
    }
    void addBinding(Binding b) { bindings_.push_back(std::move(b)); }

    bool empty() const {
        return bindings_.empty() && listeners_.empty() && floatListeners_.empty();
    }
    void invoke() const { invoke(0.0f); }
    // Runs the bindings in order, then the code listeners. `value` goes to
    // bindings marked dynamic and to float listeners.
    void invoke(float value) const;

    const std::vector<Binding>& bindings() const { return bindings_; }
    std::vector<Binding>& bindings() { return bindings_; }

  private:
    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> listeners_;
    std::vector<std::function<void(float)>> floatListeners_;
};

// [{"target": "Canvas/Shell", "component": "GamePlay", "call": "SceneChange", "arg": "MainMenu"},
//  {"target": "Canvas/Popup", "call": "SetActive", "arg": false},
//  {"target": "Canvas/Tool", "component": "MyDragScript", "call": "SetEnabled", "arg": true}]
template <>
struct Codec<EventList> {
    static void read(const nlohmann::json& j, EventList& v, BindContext& ctx);
    static nlohmann::json write(const EventList& v);
    static void remap(EventList& v, const RefRemap& map);
};

}  // namespace engine
