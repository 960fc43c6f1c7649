/*
 * Binds the members of the designer records to field names for the engine's reflection, one
 * reflect function per record, with no logic of its own.
 */
#include "interaction/picture_records.h"

#include "platform/data/reflection.h"

namespace game {

void FruitJuice::reflect(engine::Reflector<FruitJuice>& r) {
    r.field("Name", &FruitJuice::Name);
    r.field("UpperLayer", &FruitJuice::UpperLayer);
    r.field("LowerLayer", &FruitJuice::LowerLayer);
    r.field("Sp_UppeLayer", &FruitJuice::Sp_UppeLayer);
    r.field("Sp_LowerLayer", &FruitJuice::Sp_LowerLayer);
    r.field("C_Particles", &FruitJuice::C_Particles);
    r.field("Sp_Mixture", &FruitJuice::Sp_Mixture);
}

void BowlSp::reflect(engine::Reflector<BowlSp>& r) {
    r.field("Sp_BowlMixture", &BowlSp::Sp_BowlMixture);
}

void MultiBowlSp::reflect(engine::Reflector<MultiBowlSp>& r) {
    r.field("Multibowl", &MultiBowlSp::Multibowl);
}

// btn_SC, btn_SCSecond and ESMbtn_SC are aliases of this one type, so a field added here reaches
// the lists kept under each of those names.
void ChoiceGroup::reflect(engine::Reflector<ChoiceGroup>& r) {
    r.field("btn", &ChoiceGroup::btn);
}

void MutiplePositions::reflect(engine::Reflector<MutiplePositions>& r) {
    r.field("Pos", &MutiplePositions::Pos);
}

void MutipleObjects::reflect(engine::Reflector<MutipleObjects>& r) {
    r.field("Obj", &MutipleObjects::Obj);
}

}  // namespace game
