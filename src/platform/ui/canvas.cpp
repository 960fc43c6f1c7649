#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"

namespace engine {

int Screen::width() {
    return Engine::exists() ? Engine::current().screen().width() : kDefaultWidth;
}
int Screen::height() {
    return Engine::exists() ? Engine::current().screen().height() : kDefaultHeight;
}

void Screen::setSize(int w, int h) {
    if (Engine::exists()) Engine::current().screen().set(w, h);
}

// The camera looks at the origin and shows 10 world units from the bottom
// of the screen to the top, whatever the width.
glm::vec2 Screen::worldToScreen(glm::vec3 world) {
    const float ppu = pixelsPerUnit();
    return {world.x * ppu + width() * 0.5f, world.y * ppu + height() * 0.5f};
}

glm::vec3 Screen::screenToWorld(glm::vec2 screen) {
    const float ppu = pixelsPerUnit();
    return {(screen.x - width() * 0.5f) / ppu, (screen.y - height() * 0.5f) / ppu, 0.0f};
}

bool screenPointToLocalPointInRectangle(const Transform& rect, glm::vec2 screen, glm::vec2& local) {
    // The camera is orthographic and looks along z, so the pointer is a ray
    // parallel to z through the screen point; meet it with the rect's plane.
    const glm::mat4 toLocal = rect.worldToLocal();
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(Screen::screenToWorld(screen), 1.0f));
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    // Edge-on: the ray runs along the plane. Relative to the ray's length,
    // since the canvas's tiny world scale makes local directions long.
    if (std::abs(direction.z) <= 1e-5f * glm::length(direction)) return false;
    const float t = -origin.z / direction.z;
    local = glm::vec2(origin + direction * t);
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool rectangleContainsScreenPoint(const Transform& rect, glm::vec2 screen) {
    glm::vec2 p;
    if (!screenPointToLocalPointInRectangle(rect, screen, p)) return false;
    const glm::vec4 r = rect.rect();
    return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
}

float Canvas::scaleFactor() const {
    return static_cast<float>(Screen::height()) / kReferenceHeight;
}

Canvas* Canvas::parentCanvas() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().getComponentInParent<Canvas>() : nullptr;
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

const Canvas& Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        const Canvas* up = c->parentCanvas();
        if (!up) break;
        c = up;
    }
    return *c;
}

int Canvas::sortingLayerRank() const {
    if (sortingLayerName == "Drag") return 1;
    if (sortingLayerName != "Default" && Engine::exists())
        log().designerError("unknown sorting layer '" + sortingLayerName + "' on " +
                            gameObject().path() + " (drawn in \"Default\")");
    return 0;
}

glm::vec2 Canvas::screenToCanvas(glm::vec2 screen) const {
    glm::vec2 local{0.0f};
    screenPointToLocalPointInRectangle(transform(), screen, local);
    return local;
}

glm::vec2 Canvas::canvasToScreen(glm::vec2 canvasPoint) const {
    return Screen::worldToScreen(transform().transformPoint(glm::vec3(canvasPoint, 0.0f)));
}

void Canvas::fitToCamera() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    Transform& t = transform();
    t.setSizeDelta({kReferenceWidth, kReferenceHeight});
    t.setPivot(glm::vec2(0.5f));
    t.setAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    t.setPosition(glm::vec3(0.0f));
    t.setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // World scale 10/1920, whatever the parents' scale.
    const float scale = kWorldHeight / kReferenceHeight;
    glm::vec3 parentScale = t.parent() ? t.parent()->lossyScale() : glm::vec3(1.0f);
    if (parentScale.x == 0.0f || parentScale.y == 0.0f || parentScale.z == 0.0f)
        parentScale = glm::vec3(1.0f);  // a flattened parent cannot be undone
    t.setLocalScale(glm::vec3(scale) / parentScale);
}

void Canvas::reflect(Reflector<Canvas>& r) {
    r.field("renderMode", &Canvas::renderMode);
    r.field("overrideSorting", &Canvas::overrideSorting);
    r.field("sortingLayerName", &Canvas::sortingLayerName);
    r.field("sortingOrder", &Canvas::sortingOrder);
}

ATELIER_REGISTER(Canvas)

}  // namespace engine
