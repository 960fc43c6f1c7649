/*
 * Frames the pour into the compact: beforePour closes the panel and colours the stream, and close
 * puts the bowl away, slides the compact to Tin_Pos and then shows the next button.
 */
#include "levels/blush_on/tin_script.h"

#include "levels/blush_on/blush_on_manager.h"
#include "platform/data/reflection.h"
#include "platform/data/required.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/sequence.h"
#include "stations/station_kit.h"

namespace game {

bool TinScript::beforePour() {
    if (!engine::requireSet(*this, BM, "BM")) return false;
    if (BM->SC_Tiny) kit::restart(&BM->SC_Tiny->gameObject(), "Out");
    if (P_Mixture) P_Mixture->setStartColor(BM->fruitColour());
    return true;
}

void TinScript::close(engine::GameObject& bowl) {
    bowl.setActive(false);
    engine::Transform* tin = transform().parent();
    engine::Sequence s = engine::DOSequence(gameObject());
    // The trigger sits on a child, so it is the parent that slides. Without a parent the move is
    // left out, but the callback below still runs.
    if (tin) s.Append(kit::moveTo(tin->gameObject(), Tin_Pos.get(), 1.0f));
    s.AppendCallback([this] {
        kit::sound(4);
        kit::spark();
        if (BM && BM->Ph2_Next_btn) BM->Ph2_Next_btn->gameObject().setActive(true);
    });
}

void TinScript::reflect(engine::Reflector<TinScript>& r) {
    reflectTin(r);
    r.field("BM", &TinScript::BM).required();
    r.field("Tin_Pos", &TinScript::Tin_Pos).required();
}

ATELIER_REGISTER(TinScript)

}  // namespace game
