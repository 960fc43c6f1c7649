#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// The customer service desk: shows the player's totals and status bar, and
// either sends the player to help a customer (a chat drawn at random) or
// back to the main menu.
class CustomerServiceManager : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> txt_Coin;
    engine::Ref<engine::Text> txt_Heart;
    engine::Ref<engine::Text> txt_Follower;
    engine::Ref<engine::Image> img_Statusbar;

    // The chat drawn by the last Icanhelp.
    int Chat_index = 0;

    void Start() override;

    void Icanhelp();
    void SceneChange();
    void AlltxtUpdate();
    void txtUpdate(engine::Text* txt, const std::string& str);

    static void reflect(engine::Reflector<CustomerServiceManager>& r);

  private:
    void fillStatusBar(float duration);
};

}  // namespace game
