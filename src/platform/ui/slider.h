#pragma once

#include "platform/data/event_list.h"
#include "platform/ui/selectable.h"

namespace engine {

// A horizontal value slider: the fill rect and handle rect follow the value;
// pressing or dragging over the slider sets the value from the pointer.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<GameObject> fillRect;    // stretched from the left to the value
    Ref<GameObject> handleRect;  // placed at the value
    EventList onValueChanged;    // receives the new value

    float value() const { return value_; }
    float normalizedValue() const;
    // Sets the value (clamped) and notifies onValueChanged when it changed.
    void setValue(float v);
    // Sets the value without notifying.
    void setValueWithoutNotify(float v);

    void OnPointerDown(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;

    static void reflect(Reflector<Slider>& r);

private:
    void setFromPointer(const PointerEvent& e);
    void updateVisuals();
    float value_ = 0.0f;
};

}  // namespace engine
