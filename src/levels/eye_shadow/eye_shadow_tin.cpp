/*
 * Frames the pour into the compact: beforePour clears the hint and closes the panel, and close
 * puts the bowl away, slides the compact to Tin_Pos and then shows the phase's next button. ESM
 * holds the hint, the panel and the button.
 */
#include "levels/eye_shadow/eye_shadow_tin.h"

#include "levels/eye_shadow/eys_shade_making.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "platform/tween/sequence.h"
#include "stations/station_kit.h"

namespace game {

// The compact's hint goes and the compact panel closes; the stream already
// carries the colour the level gave it.
bool ESMPh1TinyCollsion::beforePour() {
    // Checked first, so a false result means that neither the hint nor the panel has been touched.
    if (!engine::requireSet(*this, ESM, "ESM")) return false;
    kit::setActive(ESM->Ob_Tiny_indica.get(), false);
    kit::setImageEnabled(ESM->Ob_Tiny_indica.get(), false);
    if (ESM->SC_Tiny) kit::restart(&ESM->SC_Tiny->gameObject(), "Out");
    return true;
}

void ESMPh1TinyCollsion::close(engine::GameObject& bowl) {
    bowl.setActive(false);
    // This object is a child of the compact, so the parent is moved to carry the whole compact
    // along.
    engine::Transform* compact = transform().parent();
    if (!compact) return;
    engine::DOSequence(gameObject())
        .Append(kit::moveTo(compact->gameObject(), Tin_Pos.get(), 1.0f))
        .AppendCallback([this] {
            kit::sound(4);
            kit::spark();
            if (ESM) kit::setActive(ESM->Ph1nxt_btn_ob.get(), true);
        });
}

// The base class's fields are registered one by one because they go by other names here, such as
// Bowl_Pos for T_bowl_pos and Parti for P_Mixture.
void ESMPh1TinyCollsion::reflect(engine::Reflector<ESMPh1TinyCollsion>& r) {
    r.field("ESM", &ESMPh1TinyCollsion::ESM).required();
    r.field("Bowl_Pos", &TinStation::T_bowl_pos).required();
    r.field("img_Layer_Bowl", &TinStation::img_Mixture).required();
    r.field("img_Layer_Tiny", &TinStation::Ob_Mixture).required();
    r.field("Parti", &TinStation::P_Mixture).required();
    r.field("Tin_Pos", &ESMPh1TinyCollsion::Tin_Pos).required();
}

ATELIER_REGISTER(ESMPh1TinyCollsion)

}  // namespace game
