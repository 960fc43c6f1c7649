#include "scenes/snap_chat_filter.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace game {

void SnapChatFilter::collect(engine::GameObject& object) {
    if (auto* image = object.getComponent<engine::Image>(); image && image->sprite)
        originals_.push_back({image, image->sprite, image->color, nullptr});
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
    originals_.clear();
    collect(*Picture);
    const float screenPerCanvas =
        static_cast<float>(engine::Screen::height()) / engine::Canvas::kReferenceHeight;
    for (Original& o : originals_) {
        const float tall = o.image->transform().rectSize().y * screenPerCanvas;
        const glm::vec4 tint(glm::vec3(o.color), 1.0f);  // the image keeps its own alpha
        o.filtered = engine::filteredSprite(o.sprite, tint, matrix, Look,
                                            std::max(1, static_cast<int>(std::ceil(tall))));
        if (!o.filtered) continue;
        o.image->sprite = o.filtered;
        o.image->color = glm::vec4(1.0f, 1.0f, 1.0f, o.color.a);
    }
}

// An image something else changed meanwhile keeps the change.
void SnapChatFilter::OnDisable() {
    for (Original& o : originals_) {
        if (!o.image || !o.filtered || o.image->sprite != o.filtered) continue;
        o.image->sprite = o.sprite;
        o.image->color = o.color;
    }
    originals_.clear();
}

void SnapChatFilter::reflect(engine::Reflector<SnapChatFilter>& r) {
    r.field("Picture", &SnapChatFilter::Picture);
    r.field("Look", &SnapChatFilter::Look);
}

ATELIER_REGISTER(SnapChatFilter)

}  // namespace game
