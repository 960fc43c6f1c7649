#pragma once

#include "platform/data/event_list.h"
#include "platform/ui/selectable.h"

namespace engine {

// A horizontal value slider: the fill rect and handle rect follow the value;
// pressing or dragging over the slider sets the value from the pointer's
// place across the slider's own rectangle.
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

    void OnEnable() override;
    void OnPointerDown(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;

    static void reflect(Reflector<Slider>& r);

  private:
    // Clamped to the range (in either order) and rounded for whole numbers.
    float legalValue(float v) const;
    void setFromPointer(const PointerEvent& e);
    void updateVisuals();
    float value_ = 0.0f;
};

}  // namespace engine
