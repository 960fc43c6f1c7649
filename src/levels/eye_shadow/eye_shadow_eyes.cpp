#include "levels/eye_shadow/eye_shadow_eyes.h"

#include "interaction/my_drag_script.h"
#include "levels/eye_shadow/eys_shade_making.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "stations/station_kit.h"

namespace game {

namespace {
// The tool's current hint goes for good.
void dropToolHint(engine::GameObject& tool) {
    if (auto* drag = tool.getComponent<MyDragScript>())
        kit::setActive(drag->IndicatorImg.get(), false);
    kit::setToolHintImage(tool, false);
}
}  // namespace

// The bud stays in the player's hand and now points at the right eye.
void EMSEyeLeft::close(engine::GameObject& tool) {
    kit::toolSound(kRubbingSound, false);
    dropToolHint(tool);
    kit::setOwnTrigger(gameObject(), false);
    kit::setToolHint(tool, RightEyeIndica.get());
    kit::setActive(RightEyeIndica.get(), true);
    if (RightEye) kit::setOwnTrigger(*RightEye, true);
    kit::sound(4);
    kit::spark();
}

void EMSEyeLeft::reflect(engine::Reflector<EMSEyeLeft>& r) {
    reflectEye(r);
    r.field("RightEyeIndica", &EMSEyeLeft::RightEyeIndica).required();
    r.field("RightEye", &EMSEyeLeft::RightEye).required();
}

ATELIER_REGISTER(EMSEyeLeft)

// Both eyes are done: the bud is put down and the phase can end.
void ESMEyeRight::close(engine::GameObject& tool) {
    if (!engine::requireSet(*this, ESM, "ESM")) return;
    ESM->tick(EysShadeMaking::kEyesDone);
    if (auto* drag = tool.getComponent<MyDragScript>()) drag->setEnabled(false);
    dropToolHint(tool);
    kit::setOwnTrigger(gameObject(), false);
    kit::restart(&tool, "Out");
    kit::sound(4);
    kit::setActive(ESM->Ph2nxt_btn_ob.get(), true);
    kit::completionBurst();
}

void ESMEyeRight::reflect(engine::Reflector<ESMEyeRight>& r) {
    reflectEye(r);
    r.field("ESM", &ESMEyeRight::ESM).required();
}

ATELIER_REGISTER(ESMEyeRight)

}  // namespace game
