/*
 * Moves its object upward at one unit a second; past kTop it raises the number on the label, picks
 * a random colour and starts again from kBottom.
 */
#include "interaction/cat_move.h"

#include <charconv>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/data/reflection.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

namespace {
// Hue, saturation and value in 0..1 to an opaque colour.
glm::vec4 fromHsv(float h, float s, float v) {
    // Hue 0.5 with s and v at 1 gives 3.0: sector 3, f 0, p 0 and q 1, which makes cyan.
    const float scaled = h * 6.0f;
    // Hue 1 scales to 6, which the remainder folds back to sector 0, the same colour as hue 0.
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - static_cast<float>(static_cast<int>(scaled));
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}
}  // namespace

void CatMove::Update() {
    engine::Transform& t = transform();
    const glm::vec3 p = t.position();
    t.setPosition({p.x, p.y + engine::Time::deltaTime(), 0.0f});
    if (t.position().y > kTop) {
        countAndRecolour();
        t.setPosition({t.position().x, kBottom, 0.0f});
    }
}

void CatMove::countAndRecolour() {
    engine::Transform* label = transform().child(0);
    engine::Text* text = label ? label->gameObject().getComponent<engine::Text>() : nullptr;
    if (text) {
        int n = 0;
        const std::string& s = text->text;
        // Only the leading number survives: "12 cats" is read as 12 and the label becomes "13".
        std::from_chars(s.data(), s.data() + s.size(), n);  // not a number counts from 0
        text->text = std::to_string(n + 1);
    } else {
        // A missing label is reported on each lap, but the recolouring below still happens.
        engine::log().designerError("CatMove on " + gameObject().path() +
                                    " needs a text on its first child");
    }
    engine::Random& random = engine::Engine::current().random();
    // Separate initialisers draw h, s and v in that order; as call arguments their order would be
    // unspecified.
    const float h = random.value(), s = random.value(), v = random.value();
    if (auto* image = gameObject().getComponent<engine::Image>()) image->color = fromHsv(h, s, v);
}

void CatMove::reflect(engine::Reflector<CatMove>&) {}

ATELIER_REGISTER(CatMove)

}  // namespace game
