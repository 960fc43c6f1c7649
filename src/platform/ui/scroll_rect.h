#pragma once

#include "platform/core/component.h"
#include "platform/core/events.h"
#include "platform/data/reflection.h"

namespace engine {

// A scroll panel: its viewport clips the content, and dragging scrolls the
// content within its bounds.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;  // clipping rectangle; this object when empty
    bool horizontal = false;
    bool vertical = true;

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;

    static void reflect(Reflector<ScrollRect>& r);
};

}  // namespace engine
