/*
 * Moves the tool with the finger and hands it to a target on release. The trigger callbacks keep
 * over_ current, OnEndDrag passes the tool to that target's Drop, and the glide home follows
 * whatever Drop answers.
 */
#include "demo/demo_tool.h"

#include "demo/demo_target.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

namespace demo {

void DemoTool::reflect(engine::Reflector<DemoTool>& r) {
    r.field("tilt", &DemoTool::tilt);
    r.field("returnSeconds", &DemoTool::returnSeconds);
}

ATELIER_REGISTER(DemoTool)

void DemoTool::Start() {
    // Read once, at Start, so grabbing the tool in mid-glide does not shift its resting place.
    home_ = transform().localPosition();
}

void DemoTool::OnBeginDrag(engine::PointerEvent&) {
    held_ = true;
    // Stops a glide home still under way, which would otherwise pull against the drag.
    engine::DOKill(transform());
    engine::DOLocalRotate(transform(), {0.0f, 0.0f, tilt}, 0.15f);
    engine::DOScale(transform(), 1.08f, 0.15f);
}

// Drag deltas are screen pixels; the brush lives in canvas pixels.
void DemoTool::OnDrag(engine::PointerEvent& e) {
    const engine::Canvas* canvas = gameObject().getComponentInParent<engine::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // At a scale factor of 2, a delta of 30 screen pixels moves the brush 15 canvas pixels.
    transform().setAnchoredPosition(transform().anchoredPosition() + e.delta / scale);
}

void DemoTool::OnEndDrag(engine::PointerEvent&) {
    held_ = false;
    if (DemoTarget* target = over_.get()) target->Drop(gameObject());
    goHome();
}

void DemoTool::goHome() {
    engine::DOKill(transform());
    engine::DOLocalMove(transform(), home_, returnSeconds).SetEase(engine::Ease::OutBack);
    engine::DOLocalRotate(transform(), glm::vec3(0.0f), returnSeconds);
    engine::DOScale(transform(), 1.0f, returnSeconds);
}

void DemoTool::OnTriggerEnter2D(engine::Collider2D& other) {
    if (auto* target = other.gameObject().getComponent<DemoTarget>()) over_ = target;
}

void DemoTool::OnTriggerExit2D(engine::Collider2D& other) {
    // Leaving an old target after entering a new one must not clear the new one.
    if (over_ && &over_->gameObject() == &other.gameObject()) over_ = nullptr;
}

}  // namespace demo
