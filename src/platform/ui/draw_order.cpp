#include "platform/ui/draw_order.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/drawable.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"

namespace engine {

ScreenRect ScreenRect::of(const Transform& rect) {
    const glm::vec4 r = rect.rect();
    ScreenRect out{glm::vec2(std::numeric_limits<float>::max()),
                   glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec2 corner : {glm::vec2(r.x, r.y), glm::vec2(r.x + r.z, r.y),
                                   glm::vec2(r.x, r.y + r.w), glm::vec2(r.x + r.z, r.y + r.w)}) {
        const glm::vec2 p = Screen::worldToScreen(rect.transformPoint(glm::vec3(corner, 0.0f)));
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

namespace {

// The drawables of one sorting canvas, in hierarchy order.
struct SortingGroup {
    const Canvas* canvas = nullptr;
    int layerRank = 0;
    int order = 0;
    int sceneIndex = 0;
    int opened = 0;  // the order canvases were met in, which breaks ties
    std::vector<DrawEntry> entries;
};

// What an object inherits from the objects above it.
struct Inherited {
    SortingGroup* group = nullptr;  // null outside any canvas
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<ScreenRect> clip;
};

// A button or slider that tints (or swaps the sprite of) a graphic.
struct Transition {
    const Graphic* graphic;
    const Selectable* selectable;
    size_t met;  // when several target one graphic, the last met wins
};

}  // namespace

// Everything a build fills, cleared but not freed between builds. Groups
// are held by pointer so that growing the pool keeps those already open.
struct DrawOrder::Storage {
    std::vector<std::unique_ptr<SortingGroup>> groups;
    size_t groupsOpen = 0;
    std::vector<SortingGroup*> sorted;
    std::vector<const GameObject*> viewports;  // a handful: a list beats a hash set
    std::vector<Transition> transitions;       // sorted by graphic before lookup
    std::vector<DrawEntry> out;
    int sceneIndex = 0;

    void visit(GameObject& object, Inherited up) {
        if (!object.activeSelf()) return;
        if (Canvas* canvas = object.getComponent<Canvas>()) {
            // A disabled canvas hides everything drawn in it.
            if (!canvas->enabled()) return;
            if (!up.group || canvas->overrideSorting) up.group = openGroup(*canvas);
        }
        for (const auto& c : object.components()) {
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) {
                up.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
                up.blocksRaycasts = up.blocksRaycasts && g->blocksRaycasts;
            }
            if (auto* s = dynamic_cast<ScrollRect*>(c.get()))
                viewports.push_back(&s->viewportObject());
        }
        if (std::find(viewports.begin(), viewports.end(), &object) != viewports.end()) {
            const ScreenRect r = ScreenRect::of(object.transform());
            up.clip = up.clip ? up.clip->intersect(r) : r;
        }
        if (up.group) collect(object, up);
        for (Transform* child : object.transform().children()) visit(child->gameObject(), up);
    }

    SortingGroup* openGroup(const Canvas& canvas) {
        if (groupsOpen == groups.size()) groups.push_back(std::make_unique<SortingGroup>());
        SortingGroup& g = *groups[groupsOpen];
        g.canvas = &canvas;
        g.layerRank = canvas.sortingLayerRank();
        g.order = canvas.sortingOrder;
        g.sceneIndex = sceneIndex;
        g.opened = int(groupsOpen++);
        g.entries.clear();
        return &g;
    }

    void collect(GameObject& object, const Inherited& up) {
        for (auto& c : object.components()) {
            if (auto* s = dynamic_cast<Selectable*>(c.get()))
                if (Graphic* target = s->transitionTarget())
                    transitions.push_back({target, s, transitions.size()});
            auto* drawable = dynamic_cast<IDrawable*>(c.get());
            if (!drawable || !c->enabled()) continue;
            DrawEntry& e = up.group->entries.emplace_back();
            e.component = c.get();
            e.drawable = drawable;
            e.canvas = up.group->canvas;
            e.alpha = up.alpha * drawable->ownAlpha();
            e.blocksRaycasts = up.blocksRaycasts;
            e.clip = up.clip;
        }
    }

    // Sorting groups back to front; groups that tie keep the order they were
    // met in (an in-place sort on that order too: a stable sort would allocate).
    void flatten() {
        sorted.clear();
        for (size_t i = 0; i < groupsOpen; ++i) sorted.push_back(groups[i].get());
        std::sort(sorted.begin(), sorted.end(), [](const SortingGroup* a, const SortingGroup* b) {
            return std::tie(a->layerRank, a->order, a->sceneIndex, a->opened) <
                   std::tie(b->layerRank, b->order, b->sceneIndex, b->opened);
        });
        std::sort(transitions.begin(), transitions.end(),
                  [](const Transition& a, const Transition& b) {
                      return std::tie(a.graphic, a.met) < std::tie(b.graphic, b.met);
                  });
        for (SortingGroup* g : sorted)
            for (const DrawEntry& e : g->entries) applyTransition(out.emplace_back(e));
    }

    void applyTransition(DrawEntry& e) const {
        const auto* graphic = dynamic_cast<const Graphic*>(e.component);
        auto it =
            std::upper_bound(transitions.begin(), transitions.end(), graphic,
                             [](const Graphic* g, const Transition& t) { return g < t.graphic; });
        if (it == transitions.begin() || (--it)->graphic != graphic) return;
        if (!it->selectable->isActiveAndEnabled()) return;
        e.tint = it->selectable->currentTint();
        e.spriteOverride = it->selectable->currentSprite();
    }
};

DrawOrder::DrawOrder() : storage_(std::make_unique<Storage>()) {}
DrawOrder::~DrawOrder() = default;

const std::vector<DrawEntry>& DrawOrder::build(SceneManager& scenes) {
    Storage& s = *storage_;
    s.groupsOpen = 0;
    s.viewports.clear();
    s.transitions.clear();
    s.out.clear();
    int sceneIndex = 0;
    for (Scene* scene : scenes.scenes()) {
        s.sceneIndex = sceneIndex++;
        for (Transform* root : scene->roots()) s.visit(root->gameObject(), Inherited{});
    }
    s.flatten();
    return s.out;
}

std::vector<DrawEntry> drawOrder(SceneManager& scenes) {
    return DrawOrder().build(scenes);
}

}  // namespace engine
