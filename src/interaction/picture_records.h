#pragma once

// Plain designer records that level scripts and stations keep in lists,
// indexed by the player's choice (one set of juice sprites per fruit, one
// row of buttons per choice panel). They carry data only.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace game {

// The two juice layers of one fruit, their sprites, the juice particle colour
// and the mixture's stages.
struct FruitJuice {
    std::string Name;
    engine::Ref<engine::Image> UpperLayer;
    engine::Ref<engine::Image> LowerLayer;
    engine::Sprite Sp_UppeLayer;
    engine::Sprite Sp_LowerLayer;
    glm::vec4 C_Particles{1.0f};
    std::vector<engine::Sprite> Sp_Mixture;

    static void reflect(engine::Reflector<FruitJuice>& r);
};

// The bowl's mixture stages for one colour; the eye-shadow level calls the
// same record ESMBowlSp.
struct BowlSp {
    std::vector<engine::Sprite> Sp_BowlMixture;

    static void reflect(engine::Reflector<BowlSp>& r);
};
using ESMBowlSp = BowlSp;

struct MultiBowlSp {
    std::vector<BowlSp> Multibowl;

    static void reflect(engine::Reflector<MultiBowlSp>& r);
};

// One choice panel's buttons: those that show one choice. The levels know
// this record under three names.
struct ChoiceGroup {
    std::vector<engine::Ref<engine::Button>> btn;

    static void reflect(engine::Reflector<ChoiceGroup>& r);
};
using btn_SC = ChoiceGroup;
using btn_SCSecond = ChoiceGroup;
using ESMbtn_SC = ChoiceGroup;

// Where one fruit's pieces go.
struct MutiplePositions {
    std::vector<engine::TransformRef> Pos;

    static void reflect(engine::Reflector<MutiplePositions>& r);
};

// One fruit's pieces.
struct MutipleObjects {
    std::vector<engine::Ref<engine::GameObject>> Obj;

    static void reflect(engine::Reflector<MutipleObjects>& r);
};

}  // namespace game
