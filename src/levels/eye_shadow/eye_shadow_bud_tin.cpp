#include "levels/eye_shadow/eye_shadow_bud_tin.h"

#include "interaction/my_drag_script.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

void ESMPh2TinySc::dip(engine::GameObject& bud) {
    if (!engine::requireSet(*this, T_Tin1, "T_Tin1") ||
        !engine::requireSet(*this, T_Tin2, "T_Tin2") ||
        !engine::requireSet(*this, T_Tin3, "T_Tin3"))
        return;
    // 1. The bud's hint now points at the eye; the compact takes one bud.
    kit::setToolHintImage(bud, false);
    kit::setToolHint(bud, Eye_Indica.get());
    if (auto* drag = bud.getComponent<MyDragScript>()) drag->setEnabled(false);
    kit::setOwnTrigger(gameObject(), false);

    engine::Ref<engine::GameObject> budRef(&bud);
    engine::DOSequence(gameObject())
        // 2. Over the compact, in its pose.
        .Append(kit::tiltTo(bud, T_Tin1.get(), 1.0f))
        .Join(kit::moveTo(bud, T_Tin1.get(), 1.0f))
        // 3. Rubbed across the shadow and back.
        .AppendCallback([] { kit::toolSound(4, true); })
        .Append(engine::DOMoveX(bud.transform(), T_Tin3->position().x, 1.0f)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(2, engine::LoopType::Yoyo))
        // 4. The tip is coloured; after 0.5 s out, upright, as the compact leaves.
        .AppendCallback([budRef] {
            kit::toolSound(4, false);
            if (budRef)
                if (engine::Transform* tip = budRef->transform().child(0))
                    tip->gameObject().setActive(true);
        })
        .AppendInterval(0.5f)
        .AppendCallback([this] { tinLeaves(); })
        .Append(kit::moveTo(bud, T_Tin2.get(), 1.0f))
        .Join(kit::upright(bud, 1.0f))
        // 5. Back in the hand; the left eye opens.
        .AppendCallback([this, budRef] {
            if (budRef) handBack(*budRef);
        });
}

void ESMPh2TinySc::handBack(engine::GameObject& bud) {
    if (auto* drag = bud.getComponent<MyDragScript>()) drag->setEnabled(true);
    if (Eye_ob) kit::setOwnTrigger(*Eye_ob, true);
    kit::sound(4);
    kit::spark();
    kit::setActive(Eye_Indica.get(), true);
}

void ESMPh2TinySc::reflect(engine::Reflector<ESMPh2TinySc>& r) {
    r.field("Eye_ob", &ESMPh2TinySc::Eye_ob).required();
    r.field("Eye_Indica", &ESMPh2TinySc::Eye_Indica).required();
    r.field("T_Tin1", &ESMPh2TinySc::T_Tin1).required();
    r.field("T_Tin3", &ESMPh2TinySc::T_Tin3).required();
    r.field("T_Tin2", &ESMPh2TinySc::T_Tin2).required();
}

ATELIER_REGISTER(ESMPh2TinySc)

}  // namespace game
