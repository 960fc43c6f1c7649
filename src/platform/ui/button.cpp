/*
 * Sends pointer clicks and direct Press calls through one check, so neither invokes onClick while
 * the button is inactive, disabled or not interactable.
 */
#include "platform/ui/button.h"

#include "platform/data/reflection.h"

namespace engine {

void Button::OnPointerClick(PointerEvent& /*e*/) {
    Press();
}

void Button::Press() {
    if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

void Button::reflect(Reflector<Button>& r) {
    reflectSelectable(r);
    r.field("onClick", &Button::onClick);
    r.operation("Press", &Button::Press);
}

ATELIER_REGISTER(Button)

}  // namespace engine
