/*
 * Turns queued raw input into UI events, keeping a press, click and drag state per pointer id.
 * Each input updates its pointer through track, which records position and delta and finds the
 * object underneath, and then the press, move or release rules choose who hears of it. One
 * PointerEvent per pointer is reused for all its handlers, so its fields must be up to date before
 * each send.
 */
#include "platform/input/event_system.h"

#include "platform/core/engine.h"
#include "platform/input/handler_dispatch.h"
#include "platform/ui/raycaster.h"

namespace engine {

void EventSystem::processQueued(SceneManager& scenes) {
    // Handlers may queue more input; that waits for the next frame.
    const std::vector<Input> batch = std::move(queue_);
    queue_.clear();
    for (const Input& in : batch) {
        Pointer& p = pointers_[in.id];
        p.event.pointerId = in.id;
        switch (in.kind) {
            case Input::Down:
                press(scenes, p, in.position);
                break;
            case Input::Move:
                move(scenes, p, in.position);
                break;
            case Input::Up:
                release(scenes, p, in.position);
                break;
        }
        lastPosition_ = in.position;
    }
}

GameObject* EventSystem::raycast(glm::vec2 screen) const {
    return Engine::exists() ? raycastUi(hitOrder_->build(Engine::current().scenes()), screen)
                            : nullptr;
}

bool EventSystem::isPointerDown() const {
    for (const auto& [id, p] : pointers_)
        if (p.down) return true;
    return false;
}

bool EventSystem::isPointerDown(int id) const {
    const auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.down;
}

glm::vec2 EventSystem::pointerPosition(int id) const {
    const auto it = pointers_.find(id);
    // An id not seen yet falls back to the last position processed for any pointer.
    return it != pointers_.end() ? it->second.event.position : lastPosition_;
}

void EventSystem::track(SceneManager& scenes, Pointer& p, glm::vec2 screen) {
    p.event.delta = screen - p.event.position;
    p.event.position = screen;
    p.event.pointerCurrent = raycastUi(hitOrder_->build(scenes), screen);
}

void EventSystem::press(SceneManager& scenes, Pointer& p, glm::vec2 screen) {
    // A press on a pointer that never came up ends the old press first.
    if (p.down) release(scenes, p, screen);
    track(scenes, p, screen);
    PointerEvent& e = p.event;
    // The distance from this pointer's earlier position is not a movement of the new press.
    e.delta = glm::vec2(0.0f);
    e.pressPosition = screen;
    e.dragging = false;
    GameObject* hit = e.pointerCurrent.get();
    GameObject* downTarget = findHandler<IPointerDownHandler>(hit);
    p.clickTarget = findHandler<IPointerClickHandler>(hit);
    // Without a down handler the click target counts as the pressed object.
    e.pressed = downTarget ? downTarget : p.clickTarget.get();
    p.down = true;
    p.eligibleForClick = true;
    p.lastDragPosition = screen;
    sendPointerEvent(downTarget, &IPointerDownHandler::OnPointerDown, e);
    // Looked up after the down handler has run, reading the hit through its Ref again instead of
    // reusing the raw pointer from before the call.
    p.dragTarget = findHandler<IBeginDragHandler, IDragHandler>(e.pointerCurrent.get());
}

void EventSystem::move(SceneManager& scenes, Pointer& p, glm::vec2 screen) {
    track(scenes, p, screen);
    if (!p.down) return;
    PointerEvent& e = p.event;
    // Distance is measured from the press, not the previous move: moves of 4 pixels reach 4, 8 and
    // then 12, where the drag begins with a delta of 12.
    if (!e.dragging && p.dragTarget && glm::length(screen - e.pressPosition) > kDragThreshold) {
        e.dragging = true;
        e.delta = screen - p.lastDragPosition;
        sendPointerEvent(p.dragTarget.get(), &IBeginDragHandler::OnBeginDrag, e);
        if (e.pressed != p.dragTarget) {
            sendPointerEvent(e.pressed.get(), &IPointerUpHandler::OnPointerUp, e);
            e.pressed = nullptr;
            p.eligibleForClick = false;
        }
    }
    // The move that begins a drag also sends its first drag event.
    if (e.dragging) drag(p, screen);
}

void EventSystem::drag(Pointer& p, glm::vec2 screen) {
    // Replaces the delta from track, which would miss the movement made before the threshold was
    // passed.
    p.event.delta = screen - p.lastDragPosition;
    p.lastDragPosition = screen;
    sendPointerEvent(p.dragTarget.get(), &IDragHandler::OnDrag, p.event);
}

void EventSystem::release(SceneManager& scenes, Pointer& p, glm::vec2 screen) {
    track(scenes, p, screen);
    if (!p.down) return;
    PointerEvent& e = p.event;
    // Cleared before the handlers run, so one that asks isPointerDown already sees this pointer as
    // up.
    p.down = false;
    sendPointerEvent(e.pressed.get(), &IPointerUpHandler::OnPointerUp, e);
    GameObject* releasedOn = findHandler<IPointerClickHandler>(e.pointerCurrent.get());
    // The click target must be set, as two empty targets would otherwise match. A drag on the
    // pressed object itself still allows a click.
    if (p.eligibleForClick && p.clickTarget && p.clickTarget == releasedOn)
        sendPointerEvent(releasedOn, &IPointerClickHandler::OnPointerClick, e);
    if (e.dragging) sendPointerEvent(p.dragTarget.get(), &IEndDragHandler::OnEndDrag, e);
    // Reset after the sends, so the up, click and end-drag handlers can still see that a drag was
    // under way.
    e.dragging = false;
    e.pressed = nullptr;
    p.clickTarget = nullptr;
    p.dragTarget = nullptr;
    p.eligibleForClick = false;
}

}  // namespace engine
