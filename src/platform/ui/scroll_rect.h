#pragma once

#include "platform/core/component.h"
#include "platform/core/events.h"
#include "platform/data/reflection_fwd.h"

namespace engine {

// A scroll panel: its viewport clips the content, and dragging scrolls the
// content within its bounds (along the enabled axes), never uncovering the
// viewport. Content smaller than the viewport stays put at its pivot's side.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;  // clipping rectangle; this object when empty
    bool horizontal = false;
    bool vertical = true;

    // The clipping rectangle's object: the viewport, or this object.
    GameObject& viewportObject() const;
    // Moves the content back so that it covers the viewport.
    void clampContent();

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;

    static void reflect(Reflector<ScrollRect>& r);

  private:
    // The pointer in the content's parent space, where anchored positions live.
    bool pointerInContentParent(glm::vec2 screen, glm::vec2& local) const;

    bool dragging_ = false;
    glm::vec2 dragStartPointer_{0.0f};
    glm::vec2 dragStartContent_{0.0f};
};

}  // namespace engine
