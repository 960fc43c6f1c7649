/*
 * Fills the menu from the stored totals when the scene starts and picks the order the player will
 * be offered. Start copies the stored values to the widgets, then drawOrder chooses an index and
 * showOrder puts that entry on screen. The choice lives only in Order_index until LetsPlaybtn
 * stores it and opens the loading scene. A widget the designer left unset is skipped, so the rest
 * of the menu still works.
 */
#include "shell/main_menu.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/scene_flow.h"
#include "shell/stored_keys.h"

namespace game {

void Order::reflect(engine::Reflector<Order>& r) {
    r.field("st_Issue", &Order::st_Issue);
    r.field("sp_order", &Order::sp_order);
    r.field("St_ScreenName", &Order::St_ScreenName);
}

void MainMenu::Start() {
    // An absent key reads as 0 and would empty the bar, so the exists() test leaves the designer's
    // fill in place.
    if (itemUnloockbar && keys::ItemUnlockBar.exists())
        itemUnloockbar->setFillAmount(keys::ItemUnlockBar.read());
    // A full item-unlock bar gives the first item away.
    if (keys::ItemUnlockBar.read() >= 1.0f) keys::UnlockItem(1).write(1);
    CoinUpdate();
    HeartUpdate();
    FollowerUpdate();
    // The draw must come before showOrder, which uses Order_index to pick the entry. Whatever
    // value the field held before is overwritten.
    Order_index = drawOrder();
    showOrder();
}

// The stored index is the order last played. With 3 stored, a first draw of 3 leads to a second
// draw, which may give 3 again. An absent key reads as 0, so the exists() test keeps a new
// player's draw of 0 from counting as a repeat.
int MainMenu::drawOrder() const {
    auto& random = engine::Engine::current().random();
    const int first = random.range(0, kOrderCount);
    // Yesterday's order gets one more draw; whatever comes then stands.
    if (first == keys::OrderIndex.read() && keys::OrderIndex.exists())
        return random.range(0, kOrderCount);
    return first;
}

void MainMenu::showOrder() {
    // The draw covers 0 to 4 whatever the length of the list, so with three entries a draw of 3 or
    // 4 ends here and the text and picture stay as they were.
    if (Order_index >= static_cast<int>(order.size())) {
        engine::log().designerError(gameObject().path() + ": MainMenu has no order " +
                                    std::to_string(Order_index));
        return;
    }
    const Order& chosen = order[Order_index];
    if (txt_Order) txt_Order->text = chosen.st_Issue;
    if (img_Order) {
        img_Order->sprite = chosen.sp_order;
        img_Order->SetNativeSize();
    }
    scen_name = chosen.St_ScreenName;
    engine::log().info("Order of the day: " + scen_name);
}

void MainMenu::CoinUpdate() {
    if (Coin_txt) Coin_txt->text = std::to_string(keys::Coins.read());
}

void MainMenu::HeartUpdate() {
    if (Heart_text) Heart_text->text = std::to_string(keys::Hearts.read());
}

void MainMenu::FollowerUpdate() {
    if (Follower_txt) Follower_txt->text = std::to_string(keys::Follower.read());
}

// Start does not run this; it is registered as an operation. The bar moves from its present fill
// to the stored value over five seconds.
void MainMenu::Statusbar() {
    if (img_StatusBar)
        engine::DOFillAmount(*img_StatusBar, keys::StatusBar.read(), 5.0f)
            .SetEase(engine::Ease::Linear);
}

void MainMenu::Vib() {
    flow::SoftPulse();
}

void MainMenu::LetsPlaybtn() {
    flow::Click();
    // Both keys are written before the scene change because the loading scene reads its target
    // from the store. The index also becomes the one the next drawOrder compares with.
    keys::Scene.write(flow::kGamePlay);
    keys::OrderIndex.write(Order_index);
    flow::Open(flow::kLoading);
}

void MainMenu::btnClick() {
    flow::Click();
}

void MainMenu::reflect(engine::Reflector<MainMenu>& r) {
    r.field("order", &MainMenu::order);
    r.field("Order_index", &MainMenu::Order_index);
    r.field("img_Order", &MainMenu::img_Order);
    r.field("txt_Order", &MainMenu::txt_Order);
    r.field("scen_name", &MainMenu::scen_name);
    r.field("Coin_txt", &MainMenu::Coin_txt);
    r.field("Heart_text", &MainMenu::Heart_text);
    r.field("Follower_txt", &MainMenu::Follower_txt);
    r.field("img_StatusBar", &MainMenu::img_StatusBar);
    r.field("itemUnloockbar", &MainMenu::itemUnloockbar);
    r.field("Circlebtn", &MainMenu::Circlebtn);
    r.operation("CoinUpdate", &MainMenu::CoinUpdate);
    r.operation("HeartUpdate", &MainMenu::HeartUpdate);
    r.operation("FollowerUpdate", &MainMenu::FollowerUpdate);
    r.operation("Statusbar", &MainMenu::Statusbar);
    r.operation("Vib", &MainMenu::Vib);
    r.operation("LetsPlaybtn", &MainMenu::LetsPlaybtn);
    r.operation("btnClick", &MainMenu::btnClick);
}

ATELIER_REGISTER(MainMenu)

}  // namespace game
