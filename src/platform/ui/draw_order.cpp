#include "platform/ui/draw_order.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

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
    const Canvas* canvas;
    int layerRank;
    int order;
    int sceneIndex;
    std::vector<DrawEntry> entries;
};

// What an object inherits from the objects above it.
struct Inherited {
    SortingGroup* group = nullptr;  // null outside any canvas
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<ScreenRect> clip;
};

class DrawOrderBuilder {
  public:
    std::vector<DrawEntry> build(SceneManager& scenes) {
        int sceneIndex = 0;
        for (Scene* scene : scenes.scenes()) {
            sceneIndex_ = sceneIndex++;
            for (Transform* root : scene->roots()) visit(root->gameObject(), Inherited{});
        }
        return flatten();
    }

  private:
    void visit(GameObject& object, Inherited up) {
        if (!object.activeSelf()) return;
        if (Canvas* canvas = object.getComponent<Canvas>()) {
            // A disabled canvas hides everything drawn in it.
            if (!canvas->enabled()) return;
            if (!up.group || canvas->overrideSorting) up.group = openGroup(*canvas);
        }
        for (CanvasGroup* g : object.getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            up.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
            up.blocksRaycasts = up.blocksRaycasts && g->blocksRaycasts;
        }
        for (ScrollRect* s : object.getComponents<ScrollRect>())
            viewports_.insert(&s->viewportObject());
        if (viewports_.count(&object)) {
            const ScreenRect r = ScreenRect::of(object.transform());
            up.clip = up.clip ? up.clip->intersect(r) : r;
        }
        if (up.group) collect(object, up);
        for (Transform* child : object.transform().children()) visit(child->gameObject(), up);
    }

    SortingGroup* openGroup(const Canvas& canvas) {
        groups_.push_back(std::make_unique<SortingGroup>(SortingGroup{
            &canvas, canvas.sortingLayerRank(), canvas.sortingOrder, sceneIndex_, {}}));
        return groups_.back().get();
    }

    void collect(GameObject& object, const Inherited& up) {
        for (auto& c : object.components()) {
            if (auto* s = dynamic_cast<Selectable*>(c.get()))
                if (Graphic* target = s->transitionTarget()) transitions_[target] = s;
            auto* drawable = dynamic_cast<IDrawable*>(c.get());
            if (!drawable || !c->enabled()) continue;
            DrawEntry e;
            e.component = c.get();
            e.drawable = drawable;
            e.canvas = up.group->canvas;
            e.alpha = up.alpha * drawable->ownAlpha();
            e.blocksRaycasts = up.blocksRaycasts;
            e.clip = up.clip;
            up.group->entries.push_back(std::move(e));
        }
    }

    // Sorting groups back to front; groups that tie keep the order they were met in.
    std::vector<DrawEntry> flatten() {
        std::stable_sort(groups_.begin(), groups_.end(), [](const auto& a, const auto& b) {
            return std::tie(a->layerRank, a->order, a->sceneIndex) <
                   std::tie(b->layerRank, b->order, b->sceneIndex);
        });
        std::vector<DrawEntry> out;
        for (auto& g : groups_)
            for (DrawEntry& e : g->entries) {
                applyTransition(e);
                out.push_back(std::move(e));
            }
        return out;
    }

    void applyTransition(DrawEntry& e) const {
        const auto it = transitions_.find(dynamic_cast<Graphic*>(e.component));
        if (it == transitions_.end() || !it->second->isActiveAndEnabled()) return;
        e.tint = it->second->currentTint();
        e.spriteOverride = it->second->currentSprite();
    }

    int sceneIndex_ = 0;
    std::vector<std::unique_ptr<SortingGroup>> groups_;
    std::unordered_set<const GameObject*> viewports_;
    std::unordered_map<const Graphic*, const Selectable*> transitions_;
};

}  // namespace

std::vector<DrawEntry> drawOrder(SceneManager& scenes) {
    return DrawOrderBuilder().build(scenes);
}

}  // namespace engine
