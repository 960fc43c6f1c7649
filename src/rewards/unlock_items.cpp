/*
 * Runs a button that unlocks an item or, once the item is unlocked, triggers its action. Start
 * hooks the tap to Unlock_Item, which reads the stored key and then goes to the action, the coin
 * purchase or the rewarded ad. Both ways of paying end in markUnlocked, which writes the key but
 * does not run the action: that takes another tap.
 */
#include "rewards/unlock_items.h"

#include "monetisation/ads_manager.h"
#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/ui/button.h"
#include "shell/game_play.h"
#include "shell/scene_flow.h"
#include "shell/stored_keys.h"

namespace game {

void UnlockItems::Start() {
    if (auto* button = gameObject().getComponent<engine::Button>()) {
        engine::Ref<UnlockItems> self(this);
        // The listener holds a Ref and tests it, so a click after this component is gone does
        // nothing.
        button->onClick.addListener([self] {
            if (self) self->Unlock_Item();
        });
    } else {
        engine::log().designerError(gameObject().path() + ": UnlockItems needs a Button");
    }
    // An item unlocked by an ad leaves its price text untouched.
    if (_coin && price_Text) price_Text->text = std::to_string(value_Amount);
    if (keys::UnlockItem(item_Id).read() == 1 && item_Lock) item_Lock->setActive(false);
}

void UnlockItems::Unlock_Item() {
    flow::Click();
    if (keys::UnlockItem(item_Id).read() != 0) {
        // Another button with the same item_Id may have set the key since Start, in which case
        // this lock is still showing.
        if (item_Lock) item_Lock->setActive(false);
        perform_Function.invoke();
        return;
    }
    if (_coin)
        buyWithCoins();
    else
        unlockByAd();
}

void UnlockItems::unlockByAd() {
    if (!engine::Engine::current().network().reachable()) {
        engine::log().info("Error. Check internet connection!");
        return;
    }
    engine::log().info("Play RewardAdd");
    auto* ads = AdsManager::Instance();
    if (!ads) {
        engine::log().designerError("UnlockItems: no AdsManager to show the rewarded ad");
        return;
    }
    // The item may be gone (scene changed) by the time the reward arrives.
    engine::Ref<UnlockItems> self(this);
    ads->Show_Ad_Reward([self] {
        if (self) self->UnlockItem_Reward();
    });
}

void UnlockItems::buyWithCoins() {
    GamePlay* shell = GamePlay::instance();
    // A balance equal to the price is enough: 500 coins buy an item priced 500 and leave 0.
    if (keys::Coins.read() < value_Amount) {
        if (shell && shell->NoCash)
            shell->NoCash->setActive(true);
        else
            engine::log().designerError(gameObject().path() +
                                        ": UnlockItems needs a GamePlay with NoCash in the scene");
        engine::log().info("You Have less Coins");
        return;
    }
    // Widening to 64 bits before the minus keeps the negation from overflowing for any int price.
    keys::Coins.add(-std::int64_t{value_Amount});
    markUnlocked();
    if (shell) shell->CoinUpdate();
}

void UnlockItems::UnlockItem_Reward() {
    markUnlocked();
}

void UnlockItems::markUnlocked() {
    keys::UnlockItem(item_Id).write(1);
    if (item_Lock) item_Lock->setActive(false);
    engine::log().info(std::to_string(item_Id));
}

void UnlockItems::reflect(engine::Reflector<UnlockItems>& r) {
    r.field("item_Id", &UnlockItems::item_Id);
    r.field("item_Lock", &UnlockItems::item_Lock);
    r.field("_coin", &UnlockItems::_coin);
    r.field("value_Amount", &UnlockItems::value_Amount);
    r.field("price_Text", &UnlockItems::price_Text);
    r.field("perform_Function", &UnlockItems::perform_Function);
    r.operation("Unlock_Item", &UnlockItems::Unlock_Item);
    r.operation("UnlockItem_Reward", &UnlockItems::UnlockItem_Reward);
}

ATELIER_REGISTER(UnlockItems)

}  // namespace game
