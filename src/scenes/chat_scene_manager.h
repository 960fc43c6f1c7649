#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/text.h"

namespace game {

// The chat scene's frame: opens the conversation the customer service desk
// picked, shows the wallet, and leaves the scene.
class ChatSceneManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> OB_Chat;
    engine::Ref<engine::Text> txt_Coin;

    void Start() override;

    void SceneReload();
    void SceneChange(std::string str);
    void txtUpdate(engine::Text* txt, const std::string& str);

    static void reflect(engine::Reflector<ChatSceneManager>& r);
};

}  // namespace game
