#include "stations/mixing_station.h"

#include "levels/lipstick_making_manager.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/image.h"
#include "stations/station_kit.h"

namespace game {

void MixingStation::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != spoonTag()) return;
    if (firstCol <= kIgnoredSteps - 1) {
        ++firstCol;
        return;
    }
    if (!b_Spoon) return;
    const std::vector<engine::Sprite>* pictures = frames();
    if (!pictures || pictures->empty()) {
        engine::log().designerError("mixing station on " + gameObject().path() +
                                    " has no mixture pictures");
        b_Spoon = false;
        return;
    }
    if (count < static_cast<int>(pictures->size()))
        stirStep(*pictures);
    else
        finish(*pictures);
}

void MixingStation::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().tag() == spoonTag()) kit::toolSound(0, false);
}

void MixingStation::stirStep(const std::vector<engine::Sprite>& pictures) {
    kit::toolSound(2, true);
    auto* image = gameObject().getComponent<engine::Image>();
    if (image) image->color = glm::vec4(1.0f);
    kit::setActive(ingredientPanel(), false);
    b_Spoon = false;
    StartCoroutine(MixtureDela());
    show(pictures[static_cast<size_t>(count)], resizeToPicture());
    ++count;
    StartCoroutine(SpoonBowl());
}

void MixingStation::finish(const std::vector<engine::Sprite>& pictures) {
    show(pictures[static_cast<size_t>(count - 1)], false);
    kit::toolSound(0, false);
    engine::log().info("Complete");
    kit::setOwnTrigger(gameObject(), false);
    putSpoonAway();
    if (!Bowl) return;
    engine::Ref<MixingStation> self(this);
    kit::moveTo(*Bowl, Bowl_Pos.get(), 1.0f).OnComplete([self] {
        if (self) self->handOver();
    });
}

void MixingStation::show(const engine::Sprite& picture, bool resize) {
    auto* image = gameObject().getComponent<engine::Image>();
    if (!image) return;
    image->sprite = picture;
    if (resize) image->SetNativeSize();
}

// Plays the stirring frames (all but the finished mixture) once, and again
// while a stir step may follow.
engine::Task MixingStation::MixtureDela() {
    for (;;) {
        const std::vector<engine::Sprite>* pictures = frames();
        if (!pictures || pictures->size() < 2) co_return;
        const std::vector<engine::Sprite> cycle(pictures->begin(), pictures->end() - 1);
        for (const engine::Sprite& picture : cycle) {
            show(picture, false);
            co_await engine::WaitForSeconds(kFrameSeconds);
        }
        if (!b_Spoon) co_return;
    }
}

engine::Task MixingStation::SpoonBowl() {
    co_await engine::WaitForSeconds(kStirSeconds);
    b_Spoon = true;
}

// ---- LMMPh1Mixture ----

const std::vector<engine::Sprite>* LMMPh1Mixture::frames() const {
    if (!LMM) return nullptr;
    const BowlSp* bowl = LMM->forColour(LMM->Mixturebowl, "Mixturebowl");
    return bowl ? &bowl->Sp_BowlMixture : nullptr;
}

engine::GameObject* LMMPh1Mixture::ingredientPanel() const {
    return LMM ? LMM->Ingredents.get() : nullptr;
}

void LMMPh1Mixture::putSpoonAway() {
    kit::spark();
    kit::setActive(Spoon_Ob.get(), false);
    kit::setActive(Spoon_Indica.get(), false);
    kit::setImageEnabled(Spoon_Indica.get(), false);
}

void LMMPh1Mixture::handOver() {
    if (!LMM) return;
    kit::setActive(LMM->Ob_Tin.get(), true);
    kit::restart(LMM->Ob_Tin.get(), "In");
    StartCoroutine(TinyDelay());
}

engine::Task LMMPh1Mixture::TinyDelay() {
    co_await engine::WaitForSeconds(1.0);
    if (!LMM) co_return;
    if (LMM->btn_lid) LMM->btn_lid->setEnabled(true);
    kit::setActive(LMM->Lid_Btn_Indic.get(), true);
}

void LMMPh1Mixture::reflect(engine::Reflector<LMMPh1Mixture>& r) {
    reflectMixing(r);
    r.field("LMM", &LMMPh1Mixture::LMM);
    r.field("Spoon_Indica", &LMMPh1Mixture::Spoon_Indica);
}

ATELIER_REGISTER(LMMPh1Mixture)

}  // namespace game
