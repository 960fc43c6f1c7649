#include "stations/bowl_station.h"

#include "levels/lipstick_making_manager.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

namespace {
const char* const kTags[] = {"Collision_ob", "Collision_ob_2", "Collision_ob_3", "Collision_ob_4",
                             "Collision_ob_5"};

engine::GameObject* childObject(engine::GameObject& ob, int i) {
    engine::Transform* child = ob.transform().child(i);
    return child ? &child->gameObject() : nullptr;
}

void shake(engine::GameObject& ob) {
    engine::DOShakePosition(ob.transform(), 1.0f, 5.0f, 10, 90.0f, false, true);
}
}  // namespace

BowlStation::Routine BowlStation::routineForTag(const TagTable& table, const std::string& tag) {
    for (size_t i = 0; i < table.size(); ++i)
        if (tag == kTags[i]) return table[i];
    return Routine::None;
}

void BowlStation::OnTriggerEnter2D(engine::Collider2D& other) {
    const Routine routine = routineForTag(tags(), other.gameObject().tag());
    if (routine == Routine::None) return;
    engine::Ref<engine::GameObject> ob(&other.gameObject());
    kit::setToolInPlay(*ob, false, false);
    prepare(routine, *ob);
    engine::Ref<BowlStation> self(this);
    kit::moveTo(*ob, pouringPlace(routine), 1.0f).OnComplete([self, ob, routine] {
        if (self && ob) self->runRoutine(routine, *ob);
    });
}

void BowlStation::pourPan(engine::GameObject& ob, PanParts parts, std::function<void()> end) {
    engine::Ref<engine::GameObject> pan(&ob);
    kit::tiltTo(ob, parts.place, 1.0f).OnComplete([pan, parts, end] {
        if (!pan) return;
        kit::toolSound(1, true);
        if (parts.particles) parts.particles->play();
        if (parts.layerPan)
            engine::DOFillAmount(*parts.layerPan, 0, 1.0f).SetEase(engine::Ease::Linear);
        auto back = [pan, parts, end] {
            kit::toolSound(1, false);
            if (parts.particles) parts.particles->stop();
            if (!pan) return;
            // The pan settles back with the library's own ease.
            engine::DORotateQuaternion(pan->transform(), glm::quat(1, 0, 0, 0), 1.0f)
                .OnComplete(end);
        };
        if (parts.layerBowl)
            kit::scaleTo(parts.layerBowl->gameObject(), 1.0f, 1.0f).SetDelay(0.2f).OnComplete(back);
        else
            back();
    });
}

void BowlStation::dropDropper(engine::GameObject& ob, DropperParts parts,
                              std::function<void()> end) {
    engine::Ref<engine::GameObject> dropper(&ob);
    engine::GameObject* first = childObject(ob, 0);
    engine::GameObject* second = childObject(ob, 1);
    engine::Ref<engine::GameObject> drop0(first), drop1(second);
    kit::tiltTo(ob, parts.place, 1.0f).OnComplete([=] {
        if (!dropper || !drop0 || !drop1) return;
        shake(*dropper);
        kit::scaleTo(*drop0, 1.0f, 1.0f).OnComplete([=] {
            if (!drop0) return;
            if (!parts.soundOnArrival) kit::sound(1);
            kit::moveTo(*drop0, parts.dropTarget, 0.5f).OnComplete([=] {
                if (!parts.layer) return;
                engine::DOScale(parts.layer->transform(), 0.5f, 1.0f)
                    .SetEase(engine::Ease::Linear)
                    .OnStart([=] {
                        if (parts.soundOnArrival) kit::sound(1);
                        if (drop0) drop0->setActive(false);
                        if (dropper) shake(*dropper);
                        if (!drop1) return;
                        kit::scaleTo(*drop1, 1.0f, 1.0f).OnComplete([=] {
                            if (!drop1) return;
                            if (!parts.soundOnArrival) kit::sound(1);
                            kit::moveTo(*drop1, parts.dropTarget, parts.secondDropSeconds)
                                .OnComplete([=] {
                                    engine::DOScale(parts.layer->transform(), 1.0f, 1.0f)
                                        .SetEase(engine::Ease::Linear)
                                        .OnStart([=] {
                                            if (parts.soundOnArrival) kit::sound(1);
                                            if (drop1) drop1->setActive(false);
                                            if (dropper)
                                                kit::upright(*dropper, 1.0f).OnComplete(end);
                                        });
                                });
                        });
                    });
            });
        });
    });
}

void BowlStation::flowHoney(engine::GameObject& ob, HoneyParts parts, std::function<void()> end) {
    engine::Ref<engine::GameObject> dipper(&ob);
    kit::tiltTo(ob, parts.place, 1.0f).OnComplete([=] {
        if (!dipper) return;
        if (engine::GameObject* honey = childObject(*dipper, 1)) kit::scaleTo(*honey, 0.0f, 0.0f);
        kit::toolSound(2, true);
        auto tiltBack = [=] {
            kit::toolSound(2, false);
            if (!dipper) return;
            kit::upright(*dipper, 1.0f).OnComplete([=] {
                if (!dipper) return;
                kit::moveTo(*dipper, parts.back, 1.0f).OnComplete([=] {
                    if (!dipper) return;
                    kit::moveTo(*dipper, parts.back1, 0.2f).OnComplete(end);
                });
            });
        };
        if (parts.layer)
            kit::scaleTo(parts.layer->gameObject(), 1.0f, 1.0f).OnComplete(tiltBack);
        else
            tiltBack();
    });
}

// ---- LMPh1Bowl ----

const BowlStation::TagTable& LMPh1Bowl::tags() const {
    static const TagTable table{Routine::Pan, Routine::Dropper, Routine::Honey, Routine::None,
                                Routine::None};
    return table;
}

void LMPh1Bowl::prepare(Routine routine, engine::GameObject&) {
    if (!LMM) return;
    switch (routine) {
        case Routine::Pan:
            kit::setActive(LMM->TinIndica.get(), false);
            if (P_Pan)
                if (const glm::vec4* c = LMM->forColour(LMM->C_Partilces, "C_Partilces"))
                    P_Pan->setStartColor(*c);
            break;
        case Routine::Dropper:
            kit::setActive(LMM->Tool_Indica.get(), false);
            break;
        case Routine::Honey:
            kit::setActive(LMM->hony_Indica.get(), false);
            break;
        default:
            break;
    }
}

engine::Transform* LMPh1Bowl::pouringPlace(Routine routine) const {
    switch (routine) {
        case Routine::Pan:
            return Pan_Pos.get();
        case Routine::Dropper:
            return Glycerin_Pos.get();
        case Routine::Honey:
            return Pos_Honey_stick.get();
        default:
            return nullptr;
    }
}

void LMPh1Bowl::runRoutine(Routine routine, engine::GameObject& ob) {
    engine::Ref<LMPh1Bowl> self(this);
    engine::Ref<engine::GameObject> tool(&ob);
    switch (routine) {
        case Routine::Pan:
            pourPan(ob, {Pan_Pos.get(), img_LayerPan.get(), img_LayerBowl.get(), P_Pan.get()},
                    [self, tool] {
                        if (tool) kit::restart(tool.get(), "Out");
                        if (self && self->LMM) self->LMM->CarryonComp();
                    });
            break;
        case Routine::Dropper:
            dropDropper(ob,
                        {Glycerin_Pos.get(), T_Glycerin_Pos.get(), img_Glycerin.get(), true, 1.0f},
                        [self, tool] {
                            if (tool) kit::restart(tool.get(), "Out");
                            if (self && self->LMM) self->LMM->LipstickComp();
                            kit::spark();
                        });
            break;
        case Routine::Honey: {
            engine::Transform* layer = Honey_Layer ? &Honey_Layer->transform() : nullptr;
            flowHoney(ob,
                      {Pos_Honey_stick.get(), layer, StickStart_Pos.get(), StickStart_Pos_1.get()},
                      [self, tool] {
                          // The pot leaves with its dipper.
                          if (tool && tool->transform().parent())
                              kit::restart(&tool->transform().parent()->gameObject(), "Out");
                          if (!self) return;
                          if (self->LMM && self->LMM->Mainbtn.size() > 2)
                              kit::tick(self->LMM->Mainbtn[2].get(), self->LMM->Sp_Select);
                          kit::spark();
                          kit::setActive(self->Ob_Spoon.get(), true);
                          kit::setActive(self->OB_Spoon_Indica.get(), true);
                      });
            break;
        }
        default:
            break;
    }
}

void LMPh1Bowl::reflect(engine::Reflector<LMPh1Bowl>& r) {
    r.field("LMM", &LMPh1Bowl::LMM);
    r.field("Pan_Pos", &LMPh1Bowl::Pan_Pos);
    r.field("img_LayerPan", &LMPh1Bowl::img_LayerPan);
    r.field("img_LayerBowl", &LMPh1Bowl::img_LayerBowl);
    r.field("P_Pan", &LMPh1Bowl::P_Pan);
    r.field("Glycerin_Pos", &LMPh1Bowl::Glycerin_Pos);
    r.field("T_Glycerin_Pos", &LMPh1Bowl::T_Glycerin_Pos);
    r.field("img_Glycerin", &LMPh1Bowl::img_Glycerin);
    r.field("Pos_Honey_stick", &LMPh1Bowl::Pos_Honey_stick);
    r.field("Honey_Layer", &LMPh1Bowl::Honey_Layer);
    r.field("StickStart_Pos", &LMPh1Bowl::StickStart_Pos);
    r.field("StickStart_Pos_1", &LMPh1Bowl::StickStart_Pos_1);
    r.field("Ob_Spoon", &LMPh1Bowl::Ob_Spoon);
    r.field("OB_Spoon_Indica", &LMPh1Bowl::OB_Spoon_Indica);
}

ATELIER_REGISTER(LMPh1Bowl)

}  // namespace game
