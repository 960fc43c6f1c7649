#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {

struct Span {
    float min;
    float size;
};

// The shift that brings `content` back over `view` along one axis. Content
// smaller than the view counts as view-sized, grown around its pivot, so it
// rests at the side its pivot names (a list pivoted at the top stays at the top).
float coverShift(Span content, Span view, float pivot) {
    if (content.size < view.size) {
        content.min -= (view.size - content.size) * pivot;
        content.size = view.size;
    }
    if (content.min > view.min) return view.min - content.min;
    const float contentMax = content.min + content.size;
    const float viewMax = view.min + view.size;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0.0f;
}

// The bounds of `rect` in the local space of `space`.
glm::vec4 boundsIn(const Transform& rect, const Transform* space) {
    const glm::vec4 r = rect.rect();
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec2 corner : {glm::vec2(r.x, r.y), glm::vec2(r.x + r.z, r.y),
                                   glm::vec2(r.x, r.y + r.w), glm::vec2(r.x + r.z, r.y + r.w)}) {
        glm::vec3 p = rect.transformPoint(glm::vec3(corner, 0.0f));
        if (space) p = space->inverseTransformPoint(p);
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

GameObject& ScrollRect::viewportObject() const {
    GameObject* v = viewport.get();
    return v ? *v : gameObject();
}

void ScrollRect::clampContent() {
    GameObject* c = content.get();
    if (!c) return;
    Transform& t = c->transform();
    const Transform* space = t.parent();
    const glm::vec4 contentBounds = boundsIn(t, space);
    const glm::vec4 viewBounds = boundsIn(viewportObject().transform(), space);
    glm::vec2 shift{0.0f};
    if (horizontal)
        shift.x = coverShift({contentBounds.x, contentBounds.z}, {viewBounds.x, viewBounds.z},
                             t.pivot().x);
    if (vertical)
        shift.y = coverShift({contentBounds.y, contentBounds.w}, {viewBounds.y, viewBounds.w},
                             t.pivot().y);
    t.setAnchoredPosition(t.anchoredPosition() + shift);
}

bool ScrollRect::pointerInContentParent(glm::vec2 screen, glm::vec2& local) const {
    const GameObject* c = content.get();
    if (!c) return false;
    const Transform* parent = c->transform().parent();
    return screenPointToLocalPointInRectangle(parent ? *parent : c->transform(), screen, local);
}

// Measured from the press, so the content catches up with the finger once the
// drag threshold is passed.
void ScrollRect::OnBeginDrag(PointerEvent& e) {
    dragging_ = pointerInContentParent(e.pressPosition, dragStartPointer_);
    if (dragging_) dragStartContent_ = content->transform().anchoredPosition();
}

void ScrollRect::OnDrag(PointerEvent& e) {
    glm::vec2 pointer;
    if (!dragging_ || !content || !pointerInContentParent(e.position, pointer)) return;
    // Follow the finger from where the drag began, so the content stays under it.
    const glm::vec2 moved = pointer - dragStartPointer_;
    Transform& t = content->transform();
    glm::vec2 target = t.anchoredPosition();
    if (horizontal) target.x = dragStartContent_.x + moved.x;
    if (vertical) target.y = dragStartContent_.y + moved.y;
    t.setAnchoredPosition(target);
    clampContent();
}

void ScrollRect::OnEndDrag(PointerEvent& /*e*/) {
    dragging_ = false;
}

void ScrollRect::reflect(Reflector<ScrollRect>& r) {
    r.field("content", &ScrollRect::content);
    r.field("viewport", &ScrollRect::viewport);
    r.field("horizontal", &ScrollRect::horizontal);
    r.field("vertical", &ScrollRect::vertical);
}

ATELIER_REGISTER(ScrollRect)

}  // namespace engine
