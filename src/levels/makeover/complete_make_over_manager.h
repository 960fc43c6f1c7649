#pragma once

#include <vector>

#include "levels/level_base.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"

namespace game {

// The complete makeover's level script. The face care of the first phase is
// played by the face-care stations, which read this script's tools and
// layers and call WatchFun when the mask is massaged in. Then the customer
// is dressed up panel by panel (hair, shirt, lipstick, blush, eye shade),
// and copies of the finished customer are placed for the closing views.
class CompleteMakeOverManager : public LevelBase {
  public:
    // Face care.
    engine::Ref<engine::GameObject> Ob_Sponge, Ob_Soap, Ob_Shower, btn_nxt;
    engine::Ref<engine::GameObject> HandTool, HandDrag, Character;
    engine::Ref<engine::GameObject> Ob_Towel, Ob_Mask, Ob_Timer;
    engine::Ref<engine::Image> img_InnerWatch;
    std::vector<engine::Ref<engine::GameObject>> Ob_Cream;
    engine::Ref<engine::GameObject> Ob_Eye, Ob_EyeClose, Ob_EyeOpen;
    int CreameCounter = 0;

    // Dressing: what each panel changes on the customer.
    engine::Ref<engine::Image> img_Hair, img_Shirt, img_lips, img_Blush, img_EyeShade;
    std::vector<engine::Ref<engine::GameObject>> Sp_Hair, Sp_Shirt;
    std::vector<engine::Sprite> Sp_lips, Sp_Blush, Sp_EyeShade;
    engine::Ref<engine::GameObject> nxt_hair, nxt_Shirt, nxt_lipstick, nxt_Blush, nxt_EyeShade;
    std::vector<engine::Ref<engine::GameObject>> Ob_Hair_Tick, Ob_Shirt_Tick, Ob_Lipstick_Tick,
        Ob_Blush_Tick, Ob_EyeShade_Tick;
    engine::Ref<engine::ScrollRect> SC_Hair, SC_Shirt, SC_Lips, SC_Blush, SC_EyeShade;
    engine::Ref<engine::GameObject> Hair_Indica, Shirt_Indica, Lips_Indica, Blush_Indica,
        EyeShade_Indica;

    // Closing copies.
    engine::Ref<engine::GameObject> Ob_Character;
    engine::TransformRef T_Filter, T2_Com_Charater, T_Character, T_Com_Charater;

    // The dressing panels, in the order they open.
    enum class Panel { Hair, Shirt, Lips, Blush, EyeShade };

    void Start() override;

    void WatchFun();
    void HairChange(int i) { choose(Panel::Hair, i); }
    void ShirtChange(int i) { choose(Panel::Shirt, i); }
    void lipSelection(int i) { choose(Panel::Lips, i); }
    void BlushOnSelect(int i) { choose(Panel::Blush, i); }
    void EyeShadeSelection(int i) { choose(Panel::EyeShade, i); }
    void Hairnxt() { closePanel(Panel::Hair); }
    void Shirtnxt() { closePanel(Panel::Shirt); }
    void Lipsnxt() { closePanel(Panel::Lips); }
    void Blush_nxt() { closePanel(Panel::Blush); }
    void InsCharater();

    static void reflect(engine::Reflector<CompleteMakeOverManager>& r);

  private:
    // One panel's designer fields, gathered so the panels share one routine.
    struct PanelFields {
        engine::Image* result;
        const std::vector<engine::Ref<engine::GameObject>>* styles;  // or
        const std::vector<engine::Sprite>* sprites;
        const char* listField;
        engine::GameObject* next;
        const std::vector<engine::Ref<engine::GameObject>>* ticks;
        engine::ScrollRect* panel;
        engine::GameObject* hint;
    };
    PanelFields fields(Panel p) const;

    void choose(Panel p, int i);
    void closePanel(Panel p);
    void placeCopy(engine::Transform* parent, engine::Transform* place, float scale);
};

}  // namespace game
