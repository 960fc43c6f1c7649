/*
 * Answers the candle station's questions from the level manager: the hint, the next station and
 * the pan's place are looked up at each call and come back null while LMM is unset, and ready
 * checks that reference by name.
 */
#include "levels/lipstick/lipstick_candle.h"

#include "levels/lipstick/lipstick_making_manager.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"

namespace game {

bool LMPh1Candle::ready() const {
    return engine::requireSet(*this, LMM, "LMM");
}

engine::GameObject* LMPh1Candle::hint() const {
    return LMM ? LMM->TinIndica.get() : nullptr;
}

engine::GameObject* LMPh1Candle::nextStation() const {
    return LMM ? LMM->ob_Bowl.get() : nullptr;
}

engine::Transform* LMPh1Candle::panPlace() const {
    return LMM ? LMM->T_Pan.get() : nullptr;
}

void LMPh1Candle::reflect(engine::Reflector<LMPh1Candle>& r) {
    r.field("LMM", &LMPh1Candle::LMM).required();
    reflectCandle(r);
}

ATELIER_REGISTER(LMPh1Candle)

}  // namespace game
