#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/data/assets.h"

namespace engine {

class Canvas;
class Component;
class IDrawable;
class SceneManager;
class Transform;

// An axis-aligned rectangle in screen pixels (origin lower-left).
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    ScreenRect intersect(const ScreenRect& other) const {
        ScreenRect r{glm::max(min, other.min), glm::min(max, other.max)};
        r.max = glm::max(r.max, r.min);  // disjoint rectangles meet in an empty one
        return r;
    }
    // The screen-aligned bounds of a UI rectangle as the camera shows it.
    static ScreenRect of(const Transform& rect);
};

// One thing to draw, in the order the renderer draws it. The pointers are
// valid until the scene next changes: build the list afresh each frame.
struct DrawEntry {
    Component* component = nullptr;
    IDrawable* drawable = nullptr;
    const Canvas* canvas = nullptr;  // the canvas whose sorting placed it
    // The drawable's own alpha times every enabled canvas group above it.
    float alpha = 1.0f;
    // False when a canvas group above lets pointer hits pass through.
    bool blocksRaycasts = true;
    // Where enclosing scroll panels let it show; none when unclipped.
    std::optional<ScreenRect> clip;
    // The transition of a button or slider that targets this graphic: the
    // renderer multiplies the tint into the colour and draws the sprite
    // override instead of the image's own sprite when set.
    glm::vec4 tint{1.0f};
    Sprite spriteOverride;
};

// Every enabled drawable on active objects under root canvases of every live
// scene, back to front: by sorting canvas (sorting layer rank, then sorting
// order, then scene order, then the order canvases appear), and within a
// canvas in hierarchy order. The renderer walks it forwards; the pointer
// raycast walks it backwards, so the top-most thing drawn is the thing hit.
//
// A DrawOrder keeps its storage from one build to the next, so the renderer's
// steady frame builds its list without allocating.
class DrawOrder {
  public:
    DrawOrder();
    ~DrawOrder();
    DrawOrder(const DrawOrder&) = delete;
    DrawOrder& operator=(const DrawOrder&) = delete;

    // The list for the scenes as they are now; valid until the next build.
    const std::vector<DrawEntry>& build(SceneManager& scenes);

  private:
    struct Storage;
    std::unique_ptr<Storage> storage_;
};

// A list built afresh (the pointer raycast, tools and tests).
std::vector<DrawEntry> drawOrder(SceneManager& scenes);

}  // namespace engine
