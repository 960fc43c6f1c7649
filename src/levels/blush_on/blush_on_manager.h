#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "interaction/picture_records.h"
#include "levels/level_base.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"
#include "platform/fx/animation_player.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "stations/cutting_board.h"
#include "stations/grinder_station.h"

namespace game {

// The blush-on level's script: the player picks a fruit, cuts it if it must
// be cut, grinds it into juice, mixes the juice with coconut cream, syrup
// and powder, pours the mixture into a compact and brushes the blush onto
// the customer's cheeks. The script switches phases, paints the fruit's
// colour on every fruit picture, grinds in one tap when asked and handles
// the compact choice; the stations do the rest and reach it through `BM`.
// Its phases, choice looks and ingredient bar are the level base's
// (`Phasees`, `Sp_Select`, `Sp_Deselect`, `btn_SCMain`).
class BlushOnManager : public LevelBase, public CuttingBoardLevel, public GrinderLevel {
  public:
    // Fruits 2, 3 and 4 must be cut before grinding.
    static bool needsCutting(int fruit) { return fruit >= 2 && fruit <= 4; }

    int Fruit_index = 0;
    std::vector<engine::Ref<engine::GameObject>> Ob_Ph0_Fruits;
    engine::Ref<engine::GameObject> ob_nxt;
    engine::Ref<engine::GameObject> ob_Knife;
    engine::Ref<engine::GameObject> Knife_Indica;
    std::vector<engine::Ref<engine::GameObject>> Ob_Ph1_Fruits;
    engine::Ref<engine::GameObject> Ob_Lid;
    std::vector<FruitJuice> FJ;
    engine::Ref<engine::ScrollRect> SC_Second;
    std::vector<btn_SCSecond> btn_SC;
    engine::Ref<engine::GameObject> Grander;
    engine::Ref<engine::AnimationPlayer> Bladder;
    engine::Ref<engine::Image> img_Fruit;
    engine::Ref<engine::GameObject> Fruit_Indica;
    engine::Ref<Graendarbtn> Grader_btn;
    engine::Ref<engine::Button> Next_btn;
    engine::Ref<engine::GameObject> CoconutCream;
    engine::Ref<engine::GameObject> MedicalSyrup;
    engine::Ref<engine::GameObject> Powder_Cup_Ob;
    engine::Ref<engine::GameObject> Ingredents;
    engine::Ref<engine::Button> Ph2_Next_btn;
    engine::Ref<engine::Image> Ph3img_lower_Juice;
    engine::Ref<engine::Image> Ph3img_Upper_Juice;
    std::vector<glm::vec4> C_Particles;
    engine::Ref<engine::Image> img_Tiny_layer;
    engine::Ref<engine::Image> Ph3img_Tiny_layer;
    std::vector<engine::Sprite> Sp_Tiny_layer;
    engine::Ref<engine::Image> img_Dropping_layer;
    std::vector<engine::Sprite> Sp_Dropping_Layer;
    engine::Ref<engine::Image> img_bowl_layer;
    std::vector<engine::Sprite> Sp_bowl_layer;
    engine::Ref<engine::Button> Ph3_Next_btn;
    engine::Ref<engine::GameObject> Tiny_Ob;
    engine::Ref<engine::Image> img_blush;
    engine::Ref<engine::Image> img_BlushFilter;
    std::vector<engine::Sprite> Sp_blush;
    engine::Ref<engine::ScrollRect> SC_Tiny;
    engine::Ref<engine::Image> img_Tiny;
    engine::Ref<engine::Image> img_Tiny2;
    std::vector<engine::Sprite> Sp_Tiny;
    engine::Ref<engine::GameObject> Ob_Bowl;
    engine::Ref<engine::GameObject> SCTiny_Indica;
    engine::Ref<engine::GameObject> Tiny_Indica;
    std::vector<btn_SCSecond> btn_Tiny;

    void Start() override;

    void FruitbtnOnclick(int i);
    void MainSC(int i);
    void GraderbtnOnClick();
    void TinySelection(int i);
    void btnOnClick();

    // The chosen fruit's stream colour; white when the designer gave none.
    glm::vec4 fruitColour() const;

    // What the cutting boards read: the knife hint, the fruit panel and the
    // fruit phase's next button.
    engine::GameObject* knifeHint() const override { return Knife_Indica.get(); }
    engine::ScrollRect* fruitPanel() const override { return SC_Second.get(); }
    engine::GameObject* boardNextButton() const override { return ob_nxt.get(); }

    // What the grinder and its button read.
    int grinderFruit() const override { return Fruit_index; }
    engine::GameObject* grinderLid() const override { return Ob_Lid.get(); }
    engine::AnimationPlayer* grinderBlade() const override { return Bladder.get(); }
    const FruitJuice* grinderJuice() const override;
    engine::GameObject* grinderBody() const override { return Grander.get(); }
    engine::GameObject* grinderNextButton() const override;
    void grinderTick(int i) const override { tick(i); }

    static void reflect(engine::Reflector<BlushOnManager>& r);

  private:
    void showFruitPictures(int i);
    void showSprite(engine::Image* image, const std::vector<engine::Sprite>& list,
                    const char* field, int i, bool native);
    engine::Task JuicerDelay();
};

}  // namespace game
