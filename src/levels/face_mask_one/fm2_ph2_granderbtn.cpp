/*
 * Hands the shared grind button its settings for this level and the two field names it is
 * reflected under.
 */
#include "levels/face_mask_one/fm2_ph2_granderbtn.h"

#include "platform/data/reflection.h"

namespace game {

const GrindButtonStyle& FM2Ph2Granderbtn::style() const {
    // Static because style() returns a reference, which must outlive the call.
    static const GrindButtonStyle faceMaskOne{false, true, 1.0f, false, false};
    return faceMaskOne;
}

void FM2Ph2Granderbtn::reflect(engine::Reflector<FM2Ph2Granderbtn>& r) {
    reflectButton(r, "FMM1", "ob_Grander");
}

ATELIER_REGISTER(FM2Ph2Granderbtn)

}  // namespace game
