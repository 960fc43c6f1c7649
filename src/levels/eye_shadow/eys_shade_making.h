#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "interaction/picture_records.h"
#include "levels/level_base.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"

namespace game {

// The eye-shadow level's script. The player picks a colour piece, grates it
// into the bowl, adds glycerin, honey and glitter, stirs, pours the mixture
// into a compact and paints the customer's closed eyes with a cotton bud,
// left eye first. This script paints the chosen colour on every coloured
// picture and particle, marks the choices and handles the compact choice;
// the stations do the animated work and reach it through `ESM`. Its phases,
// choice looks and ingredient bar are the level base's (`Phases`,
// `Sp_Select`, `Sp_Deselect`, `btn_SCMain`).
class EysShadeMaking : public LevelBase {
  public:
    // Ingredient-bar entries, in the order the level ticks them.
    enum BarEntry { kGrated = 0, kGlycerin = 1, kHoney = 2, kGlitter = 3, kEyesDone = 4 };

    std::vector<ESMBowlSp> ESMMixture;
    engine::Ref<engine::GameObject> SC_Carryon;
    std::vector<ESMbtn_SC> btn_Carryon;
    engine::Ref<engine::GameObject> Ob_Carryon;
    engine::Ref<engine::GameObject> Ob_Carryon_Indica;
    engine::Ref<engine::GameObject> Carryon_SC_Indica;
    std::vector<engine::Sprite> Sp_Carryon;
    engine::Ref<engine::Image> img_Carryon_powder;
    std::vector<engine::Sprite> Sp_Carryonpowder;
    engine::Ref<engine::GameObject> Grater;
    int CarryonIndex = 0;
    std::vector<glm::vec4> C_Carryon;
    engine::Ref<engine::ParticleSystem> CarryOn_P;
    engine::Ref<engine::ParticleSystem> P_Bowl;

    engine::Ref<engine::GameObject> Ob_Gylcerin;
    engine::Ref<engine::GameObject> Ob_Gylcerin_Indica;
    engine::Ref<engine::GameObject> Ob_HoneyPot;
    engine::Ref<engine::GameObject> Ob_HoneyPot_indica;
    engine::Ref<engine::GameObject> Ob_Glitter;
    engine::Ref<engine::GameObject> Ob_Glitter_indica;
    engine::Ref<engine::GameObject> Ingredents;

    engine::Ref<engine::GameObject> Tiny_Ob;
    engine::Ref<engine::Image> img_Tiny_layer;
    engine::Ref<engine::Image> img_Tiny_layer2;
    std::vector<engine::Sprite> Sp_Tiny_layer;
    engine::Ref<engine::GameObject> Ob_Tiny_indica;
    std::vector<ESMbtn_SC> btn_Tiny;
    engine::Ref<engine::ScrollRect> SC_Tiny;
    engine::Ref<engine::Image> img_Tiny;
    engine::Ref<engine::Image> img_Tiny2;
    std::vector<engine::Sprite> Sp_Tiny;
    engine::Ref<engine::GameObject> Ob_Bowl;
    engine::Ref<engine::GameObject> Ph1nxt_btn_ob;
    engine::Ref<engine::GameObject> Ph2nxt_btn_ob;
    engine::Ref<engine::GameObject> SCTiny_Indica;

    engine::Ref<engine::Image> img_LeftEye;
    engine::Ref<engine::Image> img_RightEye;
    std::vector<engine::Sprite> Sp_Eye;
    engine::Ref<engine::Image> img_EyeShadeFilter;
    engine::Ref<engine::Image> img_EyeShadeComple;
    engine::Ref<engine::Image> img_CuttonBud;
    std::vector<engine::Sprite> Sp_CuttonBud;
    std::vector<engine::Ref<engine::Image>> CloseEyes;
    std::vector<engine::Sprite> Sp_CloseEyes;

    void Start() override;

    void CarryonSelection(int i);
    void TinySelection(int i);
    // This level's buttons sound the success chime, not the click.
    void btnSound();

    static void reflect(engine::Reflector<EysShadeMaking>& r);

  private:
    // Shows the colour's sprite of `list` on `image`; false when either is missing.
    bool showChoice(engine::Image* image, const std::vector<engine::Sprite>& list, int index,
                    const char* field, bool native);
    void colourParticles(engine::ParticleSystem* particles, int i);
};

}  // namespace game
