#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/image.h"

namespace game {

// The bonus level menu, opened after every fourth finished level: an intro
// panel, then four levels to choose from, the chosen one ticked, played in
// the level scene.
class BonusLevelManager : public engine::Behaviour {
  public:
    // Entry 0 the intro panel, entry 1 the level choice.
    std::vector<engine::Ref<engine::GameObject>> Phases;
    // One tick per offered level.
    std::vector<engine::Ref<engine::GameObject>> Ob_tick;
    engine::Ref<engine::Image> img_Statusbar;

    // The chosen level (level 0 until the player picks).
    int level_index = 0;

    void Start() override;

    void bonusbtnOnclick();
    void SelectLevel(int i);
    void picklevel();
    void SceneChange();

    static void reflect(engine::Reflector<BonusLevelManager>& r);
};

}  // namespace game
