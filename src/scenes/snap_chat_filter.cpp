#include "scenes/snap_chat_filter.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/render/painter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace game {

namespace {

// What the portrait showed of the look switched off last, until the next
// frame: a look chosen in the same frame (the player going from one look to
// another) shows it meanwhile rather than the bare portrait.
struct LastLook {
    engine::Ref<engine::GameObject> picture;
    std::vector<std::pair<engine::Ref<engine::Image>, engine::Sprite>> shown;
};

LastLook& lastLook() {
    static LastLook last;
    return last;
}

// The screen pixels an image covers as the renderer draws it: its copy is
// made at that size. One shrunk to nothing for now (a layer that pops in)
// is made at its own size instead.
glm::ivec2 drawnPixels(const engine::Image& image) {
    const engine::ScreenQuad quad = engine::ScreenQuad::of(image.transform());
    glm::vec2 size{glm::length(quad.corners[1] - quad.corners[0]),
                   glm::length(quad.corners[3] - quad.corners[0])};
    if (size.x < 2.0f || size.y < 2.0f)
        size = image.transform().rectSize() * static_cast<float>(engine::Screen::height()) /
               engine::Canvas::kReferenceHeight;
    return glm::max(glm::ivec2(glm::round(size)), glm::ivec2(1));
}

}  // namespace

void SnapChatFilter::collect(engine::GameObject& object) {
    if (auto* image = object.getComponent<engine::Image>(); image && image->sprite)
        layers_.push_back({image, image->sprite, image->color, nullptr, nullptr, nullptr});
    for (auto* child : object.transform().children()) collect(child->gameObject());
}

// The filtered copies carry the image's colour baked in, so the image
// draws them untinted until the look is switched off.
void SnapChatFilter::OnEnable() {
    engine::ColorMatrix matrix;
    if (!engine::ColorMatrix::preset(Look, matrix)) {
        engine::log().designerError("SnapChatFilter on " + gameObject().path() +
                                    ": no look named '" + Look + "'");
        return;
    }
    if (!Picture) return;
    layers_.clear();
    switched_ = false;
    collect(*Picture);
    // The layers on screen are made first: the look waits for them.
    std::stable_partition(layers_.begin(), layers_.end(),
                          [](const Layer& l) { return l.image->gameObject().activeInHierarchy(); });
    engine::FilterWorker& worker = engine::FilterWorker::instance();
    for (Layer& l : layers_) {
        const glm::vec4 tint(glm::vec3(l.color), 1.0f);  // the image keeps its own alpha
        const glm::ivec2 size = drawnPixels(*l.image);
        if (worker.inBackground())
            l.order = worker.submit(engine::filterRequest(l.sprite, tint, matrix, Look, size));
        else
            l.filtered = engine::filteredSprite(l.sprite, tint, matrix, Look, size);
    }
    if (worker.inBackground()) keepLastLookMeanwhile();
    showLook();
}

void SnapChatFilter::Update() {
    takeFinished();
    showLook();
}

bool SnapChatFilter::updatesEveryFrame() const {
    return std::any_of(layers_.begin(), layers_.end(),
                       [](const Layer& l) { return l.order != nullptr; });
}

void SnapChatFilter::takeFinished() {
    for (Layer& l : layers_) {
        if (!l.order || !l.order->ready()) continue;
        l.filtered = l.order->copy();
        l.order->problem().log();
        l.order.reset();
    }
}

// Layers still being made that are hidden (or gone) do not hold the look back.
bool SnapChatFilter::layersOnScreenReady() const {
    return std::none_of(layers_.begin(), layers_.end(), [](const Layer& l) {
        return l.order && l.image && l.image->gameObject().activeInHierarchy();
    });
}

// The whole look at once when the layers on screen are ready; after that,
// each hidden layer as it is ready. A layer whose copy could not be made
// shows the image's own sprite.
void SnapChatFilter::showLook() {
    if (!switched_ && !layersOnScreenReady()) return;
    switched_ = true;
    for (Layer& l : layers_)
        if (!l.order && l.put != l.filtered) show(l, l.filtered);
}

// Puts `sprite` on the layer's image (its own sprite and colour when null),
// unless something else changed the image meanwhile: that change stays.
void SnapChatFilter::show(Layer& l, const engine::Sprite& sprite) {
    if (!l.image || l.image->sprite != (l.put ? l.put : l.sprite)) return;
    l.image->sprite = sprite ? sprite : l.sprite;
    l.image->color = sprite ? glm::vec4(1.0f, 1.0f, 1.0f, l.color.a) : l.color;
    l.put = sprite;
}

void SnapChatFilter::keepLastLookMeanwhile() {
    const LastLook& last = lastLook();
    if (last.picture != Picture.get()) return;
    for (Layer& l : layers_)
        for (const auto& [image, sprite] : last.shown)
            if (image == l.image.get() && l.order) show(l, sprite);
}

void SnapChatFilter::rememberLook() const {
    if (!engine::FilterWorker::instance().inBackground() || !Picture) return;
    LastLook& last = lastLook();
    last.picture = Picture;
    last.shown.clear();
    for (const Layer& l : layers_)
        if (l.put && l.image && l.image->sprite == l.put) last.shown.emplace_back(l.image, l.put);
    // Only a look chosen in this frame takes it over.
    engine::Engine::current().mainThread().post([] { lastLook() = {}; });
}

// Copies still being made are let go: the worker drops them.
void SnapChatFilter::OnDisable() {
    rememberLook();
    for (Layer& l : layers_)
        if (l.put) show(l, nullptr);
    layers_.clear();
    switched_ = false;
}

void SnapChatFilter::reflect(engine::Reflector<SnapChatFilter>& r) {
    r.field("Picture", &SnapChatFilter::Picture);
    r.field("Look", &SnapChatFilter::Look);
}

ATELIER_REGISTER(SnapChatFilter)

}  // namespace game
