#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace engine {

namespace {

// Moves a rectangle's horizontal anchors and keeps its anchored position,
// so that it lines up with the new anchors as a designer would expect.
void setHorizontalAnchors(Transform& t, float minX, float maxX) {
    const glm::vec2 anchored = t.anchoredPosition();
    t.setAnchors({minX, t.anchorMin().y}, {maxX, t.anchorMax().y});
    t.setAnchoredPosition(anchored);
}

}  // namespace

float Slider::legalValue(float v) const {
    if (!std::isfinite(v)) v = minValue;
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    if (std::abs(span) < 1e-9f) return 0.0f;
    return std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

void Slider::setValue(float v) {
    const float old = value_;
    setValueWithoutNotify(v);
    if (value_ != old) onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = legalValue(v);
    updateVisuals();
}

// Scene data may set the range after the value: settle it once all is bound.
void Slider::OnEnable() {
    value_ = legalValue(value_);
    updateVisuals();
}

void Slider::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    setFromPointer(e);
}

// Claims the drag so that a slider inside a scroll panel slides instead of scrolling.
void Slider::OnBeginDrag(PointerEvent& /*e*/) {}

void Slider::OnDrag(PointerEvent& e) {
    setFromPointer(e);
}

void Slider::setFromPointer(const PointerEvent& e) {
    if (!isInteractable()) return;
    glm::vec2 local;
    if (!screenPointToLocalPointInRectangle(transform(), e.position, local)) return;
    const glm::vec4 r = transform().rect();
    if (r.z <= 0.0f) return;
    const float t = std::clamp((local.x - r.x) / r.z, 0.0f, 1.0f);
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    if (GameObject* fill = fillRect.get()) {
        Image* image = fill->getComponent<Image>();
        if (image && image->type == Image::Type::Filled)
            image->setFillAmount(t);
        else
            setHorizontalAnchors(fill->transform(), fill->transform().anchorMin().x, t);
    }
    if (GameObject* handle = handleRect.get()) setHorizontalAnchors(handle->transform(), t, t);
}

void Slider::reflect(Reflector<Slider>& r) {
    reflectSelectable(r);
    r.field("minValue", &Slider::minValue);
    r.field("maxValue", &Slider::maxValue);
    r.field("wholeNumbers", &Slider::wholeNumbers);
    r.field("fillRect", &Slider::fillRect);
    r.field("handleRect", &Slider::handleRect);
    r.field("onValueChanged", &Slider::onValueChanged);
    // Scene data sets the starting value quietly, like a designer's inspector.
    r.property<float>("value", &Slider::value, &Slider::setValueWithoutNotify);
    r.operation("SetValue", &Slider::setValue);
}

ATELIER_REGISTER(Slider)

}  // namespace engine
