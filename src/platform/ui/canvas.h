#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/core/component.h"
#include "platform/core/screen_size.h"
#include "platform/data/reflection_fwd.h"

namespace engine {

// A UI root (or a nested canvas that overrides sorting). The root canvas is
// 1080 x 1920 reference pixels, portrait, scaled to the screen by its height;
// its transform maps canvas pixels into world units (10 world units high).
// A root canvas fits itself to the camera when it wakes and whenever it is
// enabled, so designers never set its rectangle or pose by hand.
class Canvas : public Behaviour {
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
    // The nearest canvas above this one, or null for a root.
    Canvas* parentCanvas() const;
    // The canvas whose sorting applies to this one (itself when it sorts).
    const Canvas& sortingCanvas() const;
    // Sorting layer rank: "Default" 0, "Drag" 1, anything unknown 0.
    int sortingLayerRank() const;

    // Screen <-> canvas conversions in this canvas's own space (canvas pixels
    // for a root canvas; screen origin lower-left).
    glm::vec2 screenToCanvas(glm::vec2 screen) const;
    glm::vec2 canvasToScreen(glm::vec2 canvasPoint) const;

    // Gives a root screen-space canvas its reference rectangle and the pose
    // that maps it onto the camera's view; world-space canvases keep theirs.
    void fitToCamera();

    void Awake() override { fitToCamera(); }
    void OnEnable() override { fitToCamera(); }

    static void reflect(Reflector<Canvas>& r);
};

// The current engine's screen size, which the canvases scale to (set by the
// frame output it draws to; the default size while no engine runs).
struct Screen {
    static constexpr int kDefaultWidth = ScreenSize::kDefaultWidth;
    static constexpr int kDefaultHeight = ScreenSize::kDefaultHeight;

    static int width();
    static int height();
    // Sets the current engine's size (raised to one pixel at least).
    static void setSize(int w, int h);
    // Screen pixels per world unit (camera shows 10 world units vertically).
    static float pixelsPerUnit() { return static_cast<float>(height()) / Canvas::kWorldHeight; }
    static glm::vec2 worldToScreen(glm::vec3 world);
    static glm::vec3 screenToWorld(glm::vec2 screen);
};

// Converts a screen point to a point in `rect`'s local space (the plane of
// the rectangle), as the UI does for drags and pivot grabs. False when the
// rectangle's plane is edge-on to the camera.
bool screenPointToLocalPointInRectangle(const Transform& rect, glm::vec2 screen, glm::vec2& local);
// True when the screen point lies inside the rectangle.
bool rectangleContainsScreenPoint(const Transform& rect, glm::vec2 screen);

}  // namespace engine
