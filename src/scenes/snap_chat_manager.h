#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"

namespace game {

// The selfie-filter screen inside a level: the status bar fills to the
// stored value, the player tries the filters one at a time (each shows its
// two overlays and a tick on its button, with a click and sparkles), and the
// next button slides the filter list out and, two seconds later, swaps the
// filter screen for the one that follows.
class SnapChatManager : public engine::Behaviour {
  public:
    static constexpr float kStatusBarSeconds = 5.0f;
    static constexpr float kLeaveSeconds = 2.0f;

    std::vector<engine::Ref<engine::GameObject>> Ob_Filters;
    std::vector<engine::Ref<engine::GameObject>> Ob_Filters2;
    std::vector<engine::Ref<engine::GameObject>> Ob_Tick;
    engine::Ref<engine::GameObject> nxt_btn;
    engine::Ref<engine::ScrollRect> SC;
    engine::Ref<engine::GameObject> Ob_SnapChat;
    engine::Ref<engine::GameObject> Ob_Comp;
    engine::Ref<engine::Image> img_Statusbar;

    void Start() override;
    void ChangeFilter(int i);
    void nxt();

    static void reflect(engine::Reflector<SnapChatManager>& r);

  private:
    engine::Task leave();
};

}  // namespace game
