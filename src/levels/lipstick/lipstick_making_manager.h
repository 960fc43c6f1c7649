#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "interaction/picture_records.h"
#include "levels/level_base.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "scenes/scratch_demo_ui.h"

namespace game {

// The lipstick level's script. It switches phases, paints the player's
// colour on every coloured picture, breaks the chosen carry-on into the pan,
// brings the next tool when a station reports its step done, opens the tin
// and places the customer's copies for the filter and completion views.
// The stations do the animated work and reach this script through `LMM`.
// Its phases, choice looks and ingredient bar are the level base's
// (`Phasees`, `Sp_Select`, `Sp_Deselect`, `Mainbtn`).
class LipstickMakingManager : public LipstickRevealHost {
  public:
    std::vector<glm::vec4> C_Partilces;
    int CarryonIndex = 0;

    engine::Ref<engine::Image> img_Carryon;
    std::vector<engine::Sprite> Sp_Carryon;
    engine::Ref<engine::Image> img_Carryon_back;
    std::vector<engine::Sprite> Sp_CarryonB;
    engine::Ref<engine::Image> img_Carryon_front;
    std::vector<engine::Sprite> Sp_Carryon_front;
    engine::Ref<engine::Image> img_MeltingLayer;
    std::vector<engine::Sprite> Sp_MeltingLayer;

    engine::Ref<engine::GameObject> SC_Carryon_Indica;
    engine::Ref<engine::GameObject> Carryonnxt;
    engine::Ref<engine::GameObject> CarryonBreakIndica;
    engine::Ref<engine::GameObject> Pan;
    engine::TransformRef T_Pan;
    engine::Ref<engine::GameObject> Ob_Candle;
    engine::Ref<engine::GameObject> Bar;
    engine::Ref<engine::ScrollRect> SC_Carryon;
    engine::Ref<engine::GameObject> ob_Bowl;
    std::vector<btn_SCSecond> btn_Carryon;
    engine::Ref<engine::GameObject> ob_Gylcerin;
    engine::Ref<engine::GameObject> ob_honey;
    engine::Ref<engine::GameObject> Tool_Indica;
    engine::Ref<engine::GameObject> hony_Indica;
    engine::Ref<engine::GameObject> Ob_Tin;
    std::vector<BowlSp> Mixturebowl;
    engine::Ref<engine::GameObject> Ingredents;
    engine::Ref<engine::Button> btn_lid;
    engine::Ref<engine::GameObject> Lid_Btn_Indic;
    engine::Ref<engine::GameObject> TinIndica;
    engine::Ref<engine::GameObject> TinChild;
    engine::Ref<engine::GameObject> Ph1Nxt;
    // Ph2Nxt and Ob_CottonBud come from LipstickRevealHost.
    engine::Ref<engine::Image> img_bowl_Layer;
    engine::Ref<engine::Image> img_Tin_Layer;
    engine::Ref<engine::Image> img_Tin2_Layer;
    engine::Ref<engine::Image> img_Buds;
    std::vector<engine::Sprite> Sp_Buds;
    engine::Ref<engine::Image> img_Lips;
    std::vector<engine::Sprite> Sp_Lips;
    engine::Ref<engine::Image> img_lipsfilter;
    engine::Ref<engine::Image> img_lipsCom;
    engine::Ref<engine::GameObject> Ob_Character;
    engine::TransformRef T_Filter;
    engine::TransformRef T_Character;
    engine::TransformRef T2_Com_Charater;
    engine::TransformRef T_Com_Charater;

    void CarryonSelection(int i);
    void nxtCarryonSelection();
    void CarryonBreak();
    void CarryonComp();
    void LipstickComp();
    void lidbtnOnPh1();
    void InsCharater();

    // The chosen colour's entry of a per-colour list (see forChoice).
    template <class V>
    const V* forColour(const std::vector<V>& list, const char* field) const {
        return forChoice(list, CarryonIndex, field);
    }

    static void reflect(engine::Reflector<LipstickMakingManager>& r);

  private:
    void showSprite(engine::Image* image, const std::vector<engine::Sprite>& list,
                    const char* field, bool native);
    void placeCopy(engine::Transform* parent, engine::Transform* place, float scale);
};

}  // namespace game
