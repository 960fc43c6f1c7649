/*
 * Finishes the pour into the tin: the bowl goes, the tin slides to `Tin_Pos` in one second, and
 * the sound and the level's next button follow from the sequence's callback.
 */
#include "levels/face_mask_one/face_mask1_tin.h"

#include "levels/face_mask_one/face_mask1_manager.h"
#include "platform/data/required.h"
#include "platform/tween/sequence.h"
#include "stations/station_kit.h"

namespace game {

// The stream keeps the colour the level gave it for the fruit.
bool FMM1Ph3TinColli::beforePour() {
    return engine::requireSet(*this, FMM1, "FMM1");
}

void FMM1Ph3TinColli::close(engine::GameObject& bowl) {
    bowl.setActive(false);
    // The parent is what slides; without one the sequence holds just the callback.
    engine::Transform* tin = transform().parent();
    engine::Sequence s = engine::DOSequence(gameObject());
    if (tin) s.Append(kit::moveTo(tin->gameObject(), Tin_Pos.get(), 1.0f));
    s.AppendCallback([this] {
        kit::sound(4);
        if (FMM1) kit::setActive(FMM1->Ob_nextbtn_3.get(), true);
    });
}

void FMM1Ph3TinColli::reflect(engine::Reflector<FMM1Ph3TinColli>& r) {
    reflectTin(r);
    r.field("FMM1", &FMM1Ph3TinColli::FMM1).required();
    r.field("Tin_Pos", &FMM1Ph3TinColli::Tin_Pos).required();
}

ATELIER_REGISTER(FMM1Ph3TinColli)

}  // namespace game
