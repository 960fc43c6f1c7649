#pragma once

#include <glm/glm.hpp>

#include "platform/core/object.h"

namespace engine {

class GameObject;
class Collider2D;

// One pointer (mouse or a finger) event, in screen pixels with the origin at
// the lower-left corner of the screen, as the canvas maths expects.
struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // movement since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};
    Ref<GameObject> pressed;         // object that received the press
    Ref<GameObject> pointerCurrent;  // top-most raycast hit under the pointer now
    bool dragging = false;
};

// Pointer handler roles: the event system sends each event to the first object
// from the hit upwards that has a component playing the role.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};

}  // namespace engine
