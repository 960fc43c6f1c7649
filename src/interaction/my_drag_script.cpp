/*
 * Moves a UI object with the pointer and undoes the temporary state of the hold afterwards. Awake
 * records the starting pose, and OnEnable finds the transform and canvas group the drag handlers
 * use, so both must run before a press. A press stops running tweens, swaps the hints and adds a
 * sorting canvas; drag events shift the anchored position and may clamp it; the release reverses
 * the press and may send the object home. OnDisable drops the canvas and tweens itself, for a hold
 * that ends without a release.
 */
#include "interaction/my_drag_script.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/tween/tween.h"

namespace game {

namespace {
float clampInto(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
}  // namespace

void MyDragScript::Awake() {
    engine::Transform& t = transform();
    StartRotation = t.rotation();
    StartPosition = t.position();
    LocalPosition = t.localPosition();
    if (Animbool) breathe(1.3f);
    if (scale == 1) breathe(1.1f);
}

void MyDragScript::OnEnable() {
    RT = &transform();
    canvasgroup = gameObject().getComponent<engine::CanvasGroup>();
    // OnBeginDrag turns raycasts off and OnDisable does not restore them, so they go back on here
    // for a tool that was disabled in mid-drag.
    if (canvasgroup)
        canvasgroup->blocksRaycasts = true;
    else
        engine::log().designerError("MyDragScript on " + gameObject().path() +
                                    " has no CanvasGroup on its object");
}

void MyDragScript::OnDisable() {
    dropLift();
    // Ends the endless breathing and a return move still under way, which could otherwise go on
    // changing the pose after a station takes the tool over.
    engine::DOKill(transform());
}

void MyDragScript::OnPointerDown(engine::PointerEvent& e) {
    if (!PointerDown.empty()) PointerDown.invoke();
    engine::DOKill(transform());
    if (Indicate == Indicator::Yes) {
        if (IndicatorImg) IndicatorImg->setActive(false);
        if (IndicatorImg2) IndicatorImg2->setActive(true);
    }
    if (GrabArea == GrabPoint::Pivot) grabAtPivot(e.position);
    if (isFront) lift();
}

void MyDragScript::OnBeginDrag(engine::PointerEvent&) {
    if (canvasgroup) canvasgroup->blocksRaycasts = false;
}

void MyDragScript::OnDrag(engine::PointerEvent& e) {
    // The delta is in screen pixels and the anchored position in canvas units: with a scale factor
    // of 2, a 30-pixel move shifts the tool by 15.
    RT->setAnchoredPosition(RT->anchoredPosition() + e.delta / canvasScale());
    if (ClampType == Clamping::Clamp) clampToRectangle();
}

void MyDragScript::OnEndDrag(engine::PointerEvent&) {
    if (canvasgroup) canvasgroup->blocksRaycasts = true;
}

void MyDragScript::OnPointerUp(engine::PointerEvent&) {
    if (!PointerUp.empty()) PointerUp.invoke();
    transform().setRotation(StartRotation);
    if (Animbool) breathe(0.9f);
    if (Indicate == Indicator::Yes) {
        if (IndicatorImg) IndicatorImg->setActive(true);
        if (IndicatorImg2) IndicatorImg2->setActive(false);
    }
    if (isFront) dropLift();
    if (Position == OnUpPosition::StartPosition) returnToStart();
}

// An endless, gentle yoyo of the scale after a two-second rest. The depth
// keeps its own scale: a flat UI tool has none to show, and a zero depth
// would leave the tool's transform without an inverse for pointer hits.
void MyDragScript::breathe(float to) {
    const float depth = transform().localScale().z;
    engine::DOScale(transform(), glm::vec3(to, to, depth), 1.0f)
        .SetDelay(2.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void MyDragScript::grabAtPivot(glm::vec2 screen) {
    if (!canvas) {
        engine::log().designerError("MyDragScript on " + gameObject().path() + " has no canvas");
        return;
    }
    glm::vec2 local{0.0f};
    if (!engine::screenPointToLocalPointInRectangle(canvas->transform(), screen, local)) return;
    const glm::vec3 world = canvas->transform().transformPoint(glm::vec3(local, 0.0f));
    const glm::vec3 now = transform().position();
    // Only x and y follow the pointer; the tool keeps its own world depth instead of taking that
    // of the canvas plane.
    transform().setPosition({world.x, world.y, now.z});
}

void MyDragScript::clampToRectangle() {
    engine::Transform& t = transform();
    const bool world = Type == PositionType::Position;
    const glm::vec3 p = world ? t.position() : t.localPosition();
    // Depth is set to Z rather than clamped, so a clamped drag also overwrites the tool's z. With
    // X1 = -3 and X2 = 3, an x of 4.2 becomes 3.
    const glm::vec3 clamped{clampInto(p.x, X1, X2), clampInto(p.y, Y1, Y2), Z};
    if (world)
        t.setPosition(clamped);
    else
        t.setLocalPosition(clamped);
}

// A second press without a release reuses the canvas already added.
void MyDragScript::lift() {
    if (!ownCanvas_) ownCanvas_ = &gameObject().addComponent<engine::Canvas>();
    ownCanvas_->overrideSorting = true;
    ownCanvas_->sortingLayerName = kDragLayer;
    ownCanvas_->sortingOrder = kDragOrder;
}

void MyDragScript::dropLift() {
    if (engine::Canvas* own = ownCanvas_.get()) {
        // OnPointerUp and OnDisable both come here. Clearing the reference makes a second call do
        // nothing, and only the canvas added by lift is removed.
        ownCanvas_ = nullptr;
        gameObject().removeComponent(*own);
    }
}

void MyDragScript::returnToStart() {
    engine::Transform& t = transform();
    // World mode goes back to a fixed point in the scene; local mode goes back to the same place
    // relative to the parent, even if the parent has moved since Awake.
    const bool world = Type == PositionType::Position;
    if (MovetoStart == Movement::Fast) {
        if (world)
            t.setPosition(StartPosition);
        else
            t.setLocalPosition(LocalPosition);
    } else if (world) {
        engine::DOMove(t, StartPosition, 0.1f);
    } else {
        engine::DOLocalMove(t, LocalPosition, 0.1f);
    }
}

float MyDragScript::canvasScale() const {
    if (!canvas) {
        engine::log().designerError("MyDragScript on " + gameObject().path() + " has no canvas");
        // A factor of 1 keeps the division in OnDrag valid and moves the tool by raw pixels.
        return 1.0f;
    }
    return canvas->scaleFactor();
}

void MyDragScript::afterClone(const engine::Component&) {
    // Copied values would point at the source's transform and canvas; OnEnable sets RT again for
    // the copy.
    RT = nullptr;
    ownCanvas_ = nullptr;
}

void MyDragScript::reflect(engine::Reflector<MyDragScript>& r) {
    r.field("Indicate", &MyDragScript::Indicate);
    r.field("EnableIndicator", &MyDragScript::EnableIndicator);
    r.field("IndicatorImg", &MyDragScript::IndicatorImg);
    r.field("IndicatorImg2", &MyDragScript::IndicatorImg2);
    r.field("GrabArea", &MyDragScript::GrabArea);
    r.field("MovetoStart", &MyDragScript::MovetoStart);
    r.field("ClampType", &MyDragScript::ClampType);
    r.field("Position", &MyDragScript::Position);
    r.field("Type", &MyDragScript::Type);
    r.field("X1", &MyDragScript::X1);
    r.field("X2", &MyDragScript::X2);
    r.field("Y1", &MyDragScript::Y1);
    r.field("Y2", &MyDragScript::Y2);
    r.field("Z", &MyDragScript::Z);
    r.field("canvas", &MyDragScript::canvas);
    r.field("isFront", &MyDragScript::isFront);
    r.field("Animbool", &MyDragScript::Animbool);
    r.field("scale", &MyDragScript::scale);
    r.field("PointerDown", &MyDragScript::PointerDown);
    r.field("PointerUp", &MyDragScript::PointerUp);
}

ATELIER_REGISTER(MyDragScript)

}  // namespace game
