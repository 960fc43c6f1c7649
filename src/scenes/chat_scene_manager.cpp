/*
 * Opens the stored chat when the scene starts and takes the player out of it again. The index
 * comes from keys::ChatIndex, so it must be written before this scene starts. Both exits stop the
 * running tweens first, then click and load.
 */
#include "scenes/chat_scene_manager.h"

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/tween/tween.h"
#include "shell/scene_flow.h"
#include "shell/stored_keys.h"

namespace game {

void ChatSceneManager::Start() {
    const int index = keys::ChatIndex.read();
    // An unset entry counts as no chat too: with two chats, a stored 2 falls back to OB_Chat[0]
    // just as an empty slot does.
    if (index >= 0 && static_cast<size_t>(index) < OB_Chat.size() && OB_Chat[index]) {
        OB_Chat[index]->setActive(true);
    } else {
        // A stored index the scene has no chat for: show the first one rather than nothing.
        engine::log().designerError(gameObject().path() + ": ChatSceneManager has no chat " +
                                    std::to_string(index) + " in OB_Chat");
        if (!OB_Chat.empty() && OB_Chat[0]) OB_Chat[0]->setActive(true);
    }
    txtUpdate(txt_Coin.get(), std::to_string(keys::Coins.read()));
}

void ChatSceneManager::SceneReload() {
    // Tweens are stopped before the scene goes, so none is left working on objects that go with
    // it.
    engine::KillAll();
    flow::Click();
    flow::ReopenActive();
}

void ChatSceneManager::SceneChange(std::string str) {
    engine::KillAll();
    flow::Click();
    flow::OpenThroughLoading(str);
}

void ChatSceneManager::txtUpdate(engine::Text* txt, const std::string& str) {
    if (txt) txt->text = str;
}

void ChatSceneManager::reflect(engine::Reflector<ChatSceneManager>& r) {
    r.field("OB_Chat", &ChatSceneManager::OB_Chat);
    r.field("txt_Coin", &ChatSceneManager::txt_Coin);
    r.operation("SceneReload", &ChatSceneManager::SceneReload);
    r.operation("SceneChange", &ChatSceneManager::SceneChange);
}

ATELIER_REGISTER(ChatSceneManager)

}  // namespace game
