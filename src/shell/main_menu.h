#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// One customer order: the request shown in the menu and its picture. Entry i
// of the menu's list leads to level i of the level scene.
struct Order {
    std::string st_Issue;
    engine::Sprite sp_order;
    std::string St_ScreenName;

    static void reflect(engine::Reflector<Order>& r);
};

// The hub: the player's totals and bars, and the customer order of the day,
// never the same order twice in a row unless the second draw says so.
class MainMenu : public engine::Behaviour {
  public:
    static constexpr int kOrderCount = 5;  // the draw is from 0 to 4

    std::vector<Order> order;
    int Order_index = 0;
    engine::Ref<engine::Image> img_Order;
    engine::Ref<engine::Text> txt_Order;
    std::string scen_name;
    engine::Ref<engine::Text> Coin_txt;
    engine::Ref<engine::Text> Heart_text;
    engine::Ref<engine::Text> Follower_txt;
    engine::Ref<engine::Image> img_StatusBar;
    engine::Ref<engine::Image> itemUnloockbar;
    engine::Ref<engine::Button> Circlebtn;

    void CoinUpdate();
    void HeartUpdate();
    void FollowerUpdate();
    void Statusbar();
    void Vib();
    void LetsPlaybtn();
    void btnClick();

    void Start() override;
    static void reflect(engine::Reflector<MainMenu>& r);

  private:
    int drawOrder() const;
    void showOrder();
};

}  // namespace game
