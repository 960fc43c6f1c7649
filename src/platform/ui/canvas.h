#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/data/reflection.h"

namespace engine {

// A UI root (or a nested canvas that overrides sorting). The root canvas is
// 1080 x 1920 reference pixels, portrait, scaled to the screen by its height;
// its transform maps canvas pixels into world units (10 world units high).
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    static constexpr float kWorldHeight = 10.0f;

    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    bool overrideSorting = false;  // nested canvases only; roots always sort
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Screen pixels per canvas pixel: screen height / 1920.
    float scaleFactor() const;
    bool isRootCanvas() const;
    // The canvas whose sorting applies to this one (itself when it sorts).
    const Canvas& sortingCanvas() const;
    // Sorting layer rank: "Default" 0, "Drag" 1, anything unknown 0.
    int sortingLayerRank() const;

    // Screen <-> canvas conversions for the root canvas (screen origin lower-left).
    glm::vec2 screenToCanvas(glm::vec2 screen) const;
    glm::vec2 canvasToScreen(glm::vec2 canvasPoint) const;

    static void reflect(Reflector<Canvas>& r);
};

// Screen size the canvases scale to (set by the window or the headless runner).
struct Screen {
    static int width();
    static int height();
    static void setSize(int w, int h);
    // Screen pixels per world unit (camera shows 10 world units vertically).
    static float pixelsPerUnit() { return height() / Canvas::kWorldHeight; }
    static glm::vec2 worldToScreen(glm::vec3 world);
    static glm::vec3 screenToWorld(glm::vec2 screen);
};

// Converts a screen point to a point in `rect`'s local space (the plane of
// the rectangle), as the UI does for drags and pivot grabs.
bool screenPointToLocalPointInRectangle(const Transform& rect, glm::vec2 screen, glm::vec2& local);
// True when the screen point lies inside the rectangle.
bool rectangleContainsScreenPoint(const Transform& rect, glm::vec2 screen);

}  // namespace engine
