#include "stations/tin_station.h"

#include "levels/lipstick_making_manager.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

void TinStation::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != acceptedTag()) return;
    engine::Ref<engine::GameObject> bowl(&other.gameObject());
    beforePour();
    kit::setToolInPlay(*bowl, false, false);
    engine::Ref<TinStation> self(this);
    kit::moveTo(*bowl, T_bowl_pos.get(), 1.0f).OnComplete([self, bowl] {
        if (!self || !bowl) return;
        kit::tiltTo(*bowl, self->T_bowl_pos.get(), 1.0f).OnComplete([self, bowl] {
            if (self && bowl) self->pour(bowl);
        });
    });
}

void TinStation::pour(engine::Ref<engine::GameObject> bowl) {
    kit::setActive(Bowl_Indica.get(), false);
    kit::setImageEnabled(Bowl_Indica.get(), false);
    if (P_Mixture) P_Mixture->play();
    kit::toolSound(pourSound(), true);
    if (img_Mixture) engine::DOFillAmount(*img_Mixture, 0, 1.0f).SetEase(engine::Ease::Linear);
    engine::Ref<TinStation> self(this);
    auto afterPour = [self, bowl] {
        if (!self) return;
        kit::toolSound(self->pourSound(), false);
        if (self->P_Mixture) self->P_Mixture->stop();
        if (!bowl) return;
        kit::upright(*bowl, 1.0f).OnComplete([self, bowl] {
            if (!self || !bowl) return;
            engine::DOMoveX(bowl->transform(), self->leaveX(), 1.0f)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, bowl] {
                    if (self && bowl) self->close(*bowl);
                });
        });
    };
    if (Ob_Mixture)
        kit::scaleTo(*Ob_Mixture, 1.0f, 1.0f).OnComplete(afterPour);
    else
        afterPour();
}

// ---- LMMPh1Tin ----

void LMMPh1Tin::beforePour() {
    if (!LMM) return;
    kit::setActive(LMM->TinIndica.get(), false);
    if (P_Mixture)
        if (const glm::vec4* c = LMM->forColour(LMM->C_Partilces, "C_Partilces"))
            P_Mixture->setStartColor(*c);
}

void LMMPh1Tin::close(engine::GameObject& bowl) {
    bowl.setActive(false);
    if (LMM) kit::setActive(LMM->Ph1Nxt.get(), true);
}

void LMMPh1Tin::reflect(engine::Reflector<LMMPh1Tin>& r) {
    reflectTin(r);
    r.field("LMM", &LMMPh1Tin::LMM);
}

ATELIER_REGISTER(LMMPh1Tin)

}  // namespace game
