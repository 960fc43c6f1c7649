#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/event_list.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/text.h"

namespace game {

// Turns the button on its object into a lockable item: while locked it
// shows a lock and costs coins or a watched rewarded ad; once unlocked
// (stored per item id, never cleared) a tap runs the item's action.
class UnlockItems : public engine::Behaviour {
  public:
    int item_Id = 0;
    engine::Ref<engine::GameObject> item_Lock;
    bool _coin = false;  // coin price; otherwise a rewarded ad unlocks it
    int value_Amount = 0;
    engine::Ref<engine::Text> price_Text;
    engine::EventList perform_Function;

    void Start() override;

    void Unlock_Item();
    void UnlockItem_Reward();

    static void reflect(engine::Reflector<UnlockItems>& r);

  private:
    void unlockByAd();
    void buyWithCoins();
    void markUnlocked();
};

}  // namespace game
