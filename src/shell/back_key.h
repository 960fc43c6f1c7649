#pragma once

#include "platform/core/component.h"
#include "platform/data/event_list.h"
#include "platform/data/reflection_fwd.h"

namespace game {

// What the back key (Escape, a phone's back button) does while this object
// is shown: a panel closes itself, the main menu asks before quitting. The
// most recently shown one answers, so the panel on top closes first.
class BackKey : public engine::Behaviour {
  public:
    engine::EventList onBack;

    void OnEnable() override;
    void OnDisable() override;

    static void reflect(engine::Reflector<BackKey>& r);

  private:
    int handler_ = 0;
};

}  // namespace game
