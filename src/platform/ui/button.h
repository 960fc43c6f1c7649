#pragma once

#include "platform/data/event_list.h"
#include "platform/ui/selectable.h"

namespace engine {

// A pressable widget: a click (press and release over it) runs onClick when
// the button is interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    EventList onClick;

    void OnPointerClick(PointerEvent& e) override;
    // The same as a click, for code and scripts.
    void Press();

    static void reflect(Reflector<Button>& r);
};

}  // namespace engine
