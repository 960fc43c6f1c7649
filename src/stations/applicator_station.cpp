#include "stations/applicator_station.h"

#include "levels/lipstick_making_manager.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "stations/station_kit.h"

namespace game {

void ApplicatorStation::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!accepts(other.gameObject())) return;
    dip(engine::Ref<engine::GameObject>(&other.gameObject()));
}

void ApplicatorStation::tinLeaves() {
    if (engine::Transform* tin = transform().parent()) kit::restart(&tin->gameObject(), "Out");
}

// ---- LMMPh2Tin ----

void LMMPh2Tin::dip(engine::Ref<engine::GameObject> bud) {
    kit::setOwnTrigger(gameObject(), false);
    kit::setToolInPlay(*bud, false, false);
    kit::setToolHintImage(*bud, false);
    kit::setToolHint(*bud, TinIndica.get());

    kit::sound(3);
    const glm::vec3 inTin = T_bud ? T_bud->position() : bud->transform().position();
    if (T_bud) kit::tiltTo(*bud, T_bud.get(), 1.0f);
    engine::Ref<LMMPh2Tin> self(this);
    engine::DOJump(bud->transform(), inTin, kJumpHeight, 1, 1.0f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, bud] {
            if (!self || !bud) return;
            if (auto* image = bud->getComponent<engine::Image>()) image->setEnabled(false);
            if (engine::Transform* tip = bud->transform().child(0))
                tip->gameObject().setActive(true);
            kit::sound(11);
            const glm::vec3 back =
                self->T_budInscene ? self->T_budInscene->position() : bud->transform().position();
            kit::upright(*bud, 1.0f).SetDelay(0.5f);
            engine::DOJump(bud->transform(), back, kJumpHeight, 1, 1.0f)
                .SetEase(engine::Ease::Linear)
                .SetDelay(0.5f)
                .OnComplete([self, bud] {
                    if (self && bud) self->handBack(*bud);
                });
        });
}

void LMMPh2Tin::handBack(engine::GameObject& bud) {
    if (LMM && LMM->Mainbtn.size() > 3) kit::tick(LMM->Mainbtn[3].get(), LMM->Sp_Select);
    kit::setToolInPlay(bud, true, true);
    kit::setActive(OB_Lips.get(), true);
    if (Card) Card->setEnabled(true);
    tinLeaves();
    kit::setActive(TinIndica.get(), true);
}

void LMMPh2Tin::reflect(engine::Reflector<LMMPh2Tin>& r) {
    r.field("LMM", &LMMPh2Tin::LMM);
    r.field("T_bud", &LMMPh2Tin::T_bud);
    r.field("T_budInscene", &LMMPh2Tin::T_budInscene);
    r.field("Card", &LMMPh2Tin::Card);
    r.field("OB_Lips", &LMMPh2Tin::OB_Lips);
    r.field("TinIndica", &LMMPh2Tin::TinIndica);
}

ATELIER_REGISTER(LMMPh2Tin)

}  // namespace game
