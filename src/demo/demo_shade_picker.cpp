/*
 * Turns a place from 0 to 1 into a colour blended between neighbouring shades. Start restores the
 * place, SetShade changes and stores it, and both end by tinting the tip.
 */
#include "demo/demo_shade_picker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace demo {

void DemoShadePicker::reflect(engine::Reflector<DemoShadePicker>& r) {
    r.field("shades", &DemoShadePicker::shades);
    r.field("slider", &DemoShadePicker::slider);
    r.field("img_Tip", &DemoShadePicker::img_Tip);
    r.operation("SetShade", &DemoShadePicker::SetShade);
}

ATELIER_REGISTER(DemoShadePicker)

void DemoShadePicker::Start() {
    place_ = std::clamp(engine::Engine::current().store().getFloat(kStoredShade, 0.0f), 0.0f, 1.0f);
    if (slider) slider->setValueWithoutNotify(place_);
    show();
}

glm::vec4 DemoShadePicker::shade() const {
    if (shades.empty()) return glm::vec4(1.0f);
    if (shades.size() == 1) return shades.front();
    // With five shades, place 0.6 gives 2.4, so shades 2 and 3 mix at 0.4. Place 1 gives 4, held
    // to index 3 so that i + 1 exists, and the mix yields the last shade.
    const float at = place_ * static_cast<float>(shades.size() - 1);
    const size_t i = std::min(static_cast<size_t>(at), shades.size() - 2);
    return glm::mix(shades[i], shades[i + 1], at - static_cast<float>(i));
}

void DemoShadePicker::SetShade(float t) {
    // NaN would pass through clamp unchanged and reach the index in shade(), so it becomes 0 here.
    place_ = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    engine::Engine::current().store().setFloat(kStoredShade, place_);
    show();
}

void DemoShadePicker::show() {
    if (img_Tip) img_Tip->color = shade();
}

}  // namespace demo
