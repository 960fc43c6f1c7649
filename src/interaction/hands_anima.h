#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/events.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/tween/designer_tween.h"

namespace game {

// Hands the player holds down to rub: while pressed they play their "Start"
// tweens and the hands sound and hide their hint; on release the tweens halt
// where they are and the hint comes back.
class HandsAnima : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
  public:
    static constexpr int kHandsSound = 9;  // in the tool clip list
    static constexpr const char* kTweenId = "Start";

    std::vector<engine::Ref<engine::DesignerTween>> Hands_anim;
    engine::Ref<engine::GameObject> HandIndica;

    void Start() override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    static void reflect(engine::Reflector<HandsAnima>& r);

  private:
    template <class Fn>
    void forEachStartTween(Fn fn);
};

}  // namespace game
