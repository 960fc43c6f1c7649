#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "interaction/picture_records.h"
#include "levels/level_base.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/codec.h"
#include "platform/data/reflection.h"
#include "platform/fx/animation_player.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "scenes/scratch_demo_ui.h"
#include "stations/cutting_board.h"
#include "stations/grinder_station.h"

namespace game {

// The face mask one level's script. The player picks a fruit and cuts it,
// grinds it to juice, mixes the juice with one ingredient in the bowl and
// pours it into a tin, then paints the mask on the customer's face, lets it
// set under the timer and rinses it off with the shower. The script reacts
// to the choice buttons, dresses every fruit-coloured picture of the later
// phases, switches phases and runs the setting timer; the stations do the
// animated work and reach it through `FMM1`. Its phases, choice looks and
// ingredient bar are the level base's (`Phasees`, `Sp_Select`,
// `Sp_Deselect`, `btn_SCMain`); `Ob_brush` and `Ob_Timer` come from the
// face-mask reveal's host.
class FaceMask1Manager : public FaceMaskRevealHost, public CuttingBoardLevel, public GrinderLevel {
  public:
    static constexpr int kFruits = 8;
    static constexpr float kTimerDelay = 1.0f;
    static constexpr float kTimerSeconds = 5.0f;
    static constexpr int kTimerSound = 7;

    engine::Ref<engine::Text> Header_txt;

    // Phase 1: fruit and knife.
    std::vector<btn_SCSecond> btn_Fruits;
    engine::Ref<engine::ScrollRect> SC_Fruits;
    engine::Ref<engine::GameObject> SC_Fruits_Indica;
    std::vector<engine::Ref<engine::GameObject>> Fruits;
    engine::Ref<engine::GameObject> Knife;
    engine::Ref<engine::GameObject> Ob_Knife_Indica;
    engine::Ref<engine::GameObject> Ob_nextbtn;
    engine::Ref<engine::GameObject> Ob_Banana_Unpeel;
    engine::Ref<engine::GameObject> Ob_Banana_Halfpeel;
    engine::Ref<engine::GameObject> Ob_Banana_peeled;

    // Phase 2: grinder.
    engine::Ref<engine::GameObject> LidForGrander;
    engine::Ref<engine::AnimationPlayer> Bladder;
    std::vector<FruitJuice> FJ;
    engine::Ref<engine::GameObject> Grander;
    engine::Ref<engine::GameObject> Ph2Next_btn;
    std::vector<engine::Ref<engine::GameObject>> FruitsPh2;

    // Phase 3: bowl and tin.
    engine::Ref<engine::GameObject> Ob_MedicalSyrup;
    engine::Ref<engine::GameObject> Ob_Glycerin;
    engine::Ref<engine::GameObject> Ob_Honey;
    std::vector<MultiBowlSp> BMixture;
    engine::Ref<engine::GameObject> Ingredents;
    engine::Ref<engine::GameObject> Ob_nextbtn_3;
    engine::Ref<engine::ScrollRect> SC_Ph3Bar;
    engine::Ref<engine::GameObject> ChooseYourTxt;
    engine::Ref<engine::Image> Img_JugJuice_Layer;
    std::vector<engine::Sprite> Sp_JugJuice_Layer;
    engine::Ref<engine::Image> img_Ph3_BottomLayer;
    std::vector<engine::Sprite> Sp_Ph3_BottomLayer;
    engine::Ref<engine::Image> img_Ph3_Upper_Layer;
    std::vector<engine::Sprite> Sp_Ph3_Upper_Layer;
    engine::Ref<engine::Image> img_Ph3_bowlLayer;
    std::vector<engine::Sprite> Sp_Ph3_BowlLayer;
    engine::Ref<engine::Image> img_TinLayer;
    std::vector<engine::Sprite> Sp_TinLayer;
    engine::Ref<engine::ParticleSystem> P_Ph3Jug;
    engine::Ref<engine::ParticleSystem> P_Ph3Bowl;

    // Phase 4: mask (Ob_brush and Ob_Timer are the reveal host's).
    engine::Ref<engine::Image> img_InnerWatch;
    engine::Ref<engine::GameObject> Ob_Shower;
    engine::Ref<engine::GameObject> Ph4nxt;
    engine::Ref<engine::Image> img_Ph4_TinLayer;
    engine::Ref<engine::Image> img_Mask;
    std::vector<engine::Sprite> Sp_Mask;

    // Declared by the level's designer data; nothing reads them.
    engine::Ref<engine::GameObject> Ob_Tiny;
    engine::Ref<engine::Image> Img_Bottom_Layer;
    engine::Ref<engine::Image> Img_Upper_Layer;

    // The player's choices, read by the grinder, bowl and mixing stations.
    int Fruits_index = 0;
    int IngridentsIndex = 0;

    void FruitsSelection(int i);
    void BananaFirstClick();
    void BananSecondClick();
    void ChooseYouIngridents(int i);
    void WatchFun() override;

    // The chosen fruit's juice record (the first one, with a designer error,
    // when the designer gave none for it).
    const FruitJuice* chosenJuice() const { return forChoice(FJ, Fruits_index, "FJ"); }
    // The mixture pictures for the chosen fruit and ingredient.
    const std::vector<engine::Sprite>* chosenMixture() const;

    // What the cutting boards read.
    engine::GameObject* knifeHint() const override { return Ob_Knife_Indica.get(); }
    engine::ScrollRect* fruitPanel() const override { return SC_Fruits.get(); }
    engine::GameObject* boardNextButton() const override { return Ob_nextbtn.get(); }

    // What the grinder and its button read.
    int grinderFruit() const override { return Fruits_index; }
    engine::GameObject* grinderLid() const override { return LidForGrander.get(); }
    engine::AnimationPlayer* grinderBlade() const override { return Bladder.get(); }
    const FruitJuice* grinderJuice() const override { return chosenJuice(); }
    engine::GameObject* grinderBody() const override { return Grander.get(); }
    engine::GameObject* grinderNextButton() const override { return Ph2Next_btn.get(); }
    void grinderTick(int i) const override { tick(i); }

    static void reflect(engine::Reflector<FaceMask1Manager>& r);

  private:
    void prepareKnife(int fruit);
    void dressForFruit(int fruit);
    void showFruitSprite(engine::Image* image, const std::vector<engine::Sprite>& list,
                         const char* field, int fruit);
    void timerDone();
};

}  // namespace game
