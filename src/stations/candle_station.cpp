#include "stations/candle_station.h"

#include "interaction/my_drag_script.h"
#include "levels/lipstick_making_manager.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

std::string LMPh1Candle::Verdict(float f) {
    if (f < 0.25f) return {};
    if (f < 0.5f) return "Too Early";
    if (f < 0.75f) return "Perfect";
    return "Too Much";
}

void LMPh1Candle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (finished_ || other.gameObject().tag() != kPanTag) return;
    if (LMM) kit::setActive(LMM->TinIndica.get(), false);
    ob = &other.gameObject();

    using engine::Ease;
    if (img_CarryonFront)
        engine::DOFillAmount(*img_CarryonFront, 0, kMeltSeconds).SetEase(Ease::Linear);
    if (img_CarryonBack)
        engine::DOFillAmount(*img_CarryonBack, 0, kMeltSeconds).SetEase(Ease::Linear);
    if (img_MeltingLayer)
        engine::DOScale(img_MeltingLayer->transform(), S_MeltingSca, kMeltSeconds)
            .SetEase(Ease::Linear);
    kit::toolSound(10, true);
    if (img_fill) {
        engine::Ref<LMPh1Candle> self(this);
        engine::DOFillAmount(*img_fill, 1, kBarSeconds).SetEase(Ease::Linear).OnComplete([self] {
            if (!self || self->finished_) return;
            kit::toolSound(10, false);
            self->finish("Too Much");
        });
    }
}

void LMPh1Candle::OnTriggerExit2D(engine::Collider2D& other) {
    if (finished_ || other.gameObject().tag() != kPanTag) return;
    pauseMelting();
    kit::toolSound(10, false);
    const std::string verdict = Verdict(img_fill ? img_fill->fillAmount : 0.0f);
    if (verdict.empty()) {
        if (LMM) kit::setActive(LMM->TinIndica.get(), true);
        return;
    }
    finish(verdict);
}

void LMPh1Candle::pauseMelting() {
    if (img_MeltingLayer) engine::DOPause(img_MeltingLayer->transform());
    if (img_CarryonFront) engine::DOPause(*img_CarryonFront);
    if (img_CarryonBack) engine::DOPause(*img_CarryonBack);
    if (img_fill) engine::DOPause(*img_fill);
}

void LMPh1Candle::finish(const std::string& verdict) {
    finished_ = true;
    if (img_CarryonFront) img_CarryonFront->gameObject().setActive(false);
    if (img_CarryonBack) img_CarryonBack->gameObject().setActive(false);
    if (Bar) Bar->gameObject().setActive(false);
    if (LMM) kit::setActive(LMM->TinIndica.get(), false);

    kit::setOwnTrigger(gameObject(), false);
    if (engine::Transform* parent = transform().parent())
        kit::restart(&parent->gameObject(), "Out");

    if (txt) {
        engine::DOScale(txt->transform(), 1.0f, 1.0f).SetEase(engine::Ease::Linear);
        txt->text = verdict;
    }
    if (LMM) {
        kit::setActive(LMM->ob_Bowl.get(), true);
        kit::restart(LMM->ob_Bowl.get(), "In");
    }
    kit::spark();
    kit::sound(4);

    engine::GameObject* pan = ob.get();
    if (!pan) return;
    if (auto* drag = pan->getComponent<MyDragScript>()) drag->setEnabled(false);
    engine::Ref<LMPh1Candle> self(this);
    kit::moveTo(*pan, LMM ? LMM->T_Pan.get() : nullptr, 1.0f).OnComplete([self] {
        if (!self) return;
        if (self->txt) self->txt->text = " ";
        if (self->ob)
            if (auto* drag = self->ob->getComponent<MyDragScript>()) drag->setEnabled(true);
    });
}

void LMPh1Candle::reflect(engine::Reflector<LMPh1Candle>& r) {
    r.field("LMM", &LMPh1Candle::LMM);
    r.field("img_MeltingLayer", &LMPh1Candle::img_MeltingLayer);
    r.field("img_CarryonFront", &LMPh1Candle::img_CarryonFront);
    r.field("img_CarryonBack", &LMPh1Candle::img_CarryonBack);
    r.field("img_fill", &LMPh1Candle::img_fill);
    r.field("Bar", &LMPh1Candle::Bar);
    r.field("txt", &LMPh1Candle::txt);
}

ATELIER_REGISTER(LMPh1Candle)

}  // namespace game
