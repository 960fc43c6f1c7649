/*
 * Shows the stored totals on the desk and leaves it in one of two ways. Icanhelp draws a chat,
 * stores its index and then opens the chat scene, which reads that index when it starts;
 * SceneChange goes to the main menu. The totals are read from the keys on each refresh and not
 * kept here.
 */
#include "scenes/customer_service_manager.h"

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/tween/tween.h"
#include "shell/scene_flow.h"
#include "shell/stored_keys.h"

namespace game {

namespace {
constexpr int kChatCount = 2;  // the chats ChatScene1 holds

}  // namespace

void CustomerServiceManager::Start() {
    fillStatusBar(5.0f);
    AlltxtUpdate();
}

// Runs the image's fill to the stored value at an even pace over the given seconds. A desk without
// a status bar image skips it.
void CustomerServiceManager::fillStatusBar(float duration) {
    if (!img_Statusbar) return;
    engine::DOFillAmount(*img_Statusbar, keys::StatusBar.read(), duration)
        .SetEase(engine::Ease::Linear);
}

void CustomerServiceManager::AlltxtUpdate() {
    txtUpdate(txt_Coin.get(), std::to_string(keys::Coins.read()));
    txtUpdate(txt_Heart.get(), std::to_string(keys::Hearts.read()));
    txtUpdate(txt_Follower.get(), std::to_string(keys::Follower.read()));
    fillStatusBar(0.0f);
}

void CustomerServiceManager::Icanhelp() {
    // The status bar's fill may still be running when the player leaves, so tweens are ended
    // first.
    engine::KillAll();
    flow::Click();
    Chat_index = engine::Engine::current().random().range(0, kChatCount);
    // Drawing the chat shown last time keeps the stored index as it is.
    const bool repeat = keys::ChatIndex.exists() && keys::ChatIndex.read() == Chat_index;
    if (!repeat) keys::ChatIndex.write(Chat_index);
    flow::Open(flow::kChatScene1);
}

void CustomerServiceManager::SceneChange() {
    engine::KillAll();
    flow::Click();
    flow::OpenThroughLoading(flow::kMainMenu);
}

void CustomerServiceManager::txtUpdate(engine::Text* txt, const std::string& str) {
    if (txt) txt->text = str;
}

void CustomerServiceManager::reflect(engine::Reflector<CustomerServiceManager>& r) {
    r.field("txt_Coin", &CustomerServiceManager::txt_Coin);
    r.field("txt_Heart", &CustomerServiceManager::txt_Heart);
    r.field("txt_Follower", &CustomerServiceManager::txt_Follower);
    r.field("img_Statusbar", &CustomerServiceManager::img_Statusbar);
    r.field("Chat_index", &CustomerServiceManager::Chat_index);
    r.operation("Icanhelp", &CustomerServiceManager::Icanhelp);
    r.operation("SceneChange", &CustomerServiceManager::SceneChange);
    r.operation("AlltxtUpdate", &CustomerServiceManager::AlltxtUpdate);
}

ATELIER_REGISTER(CustomerServiceManager)

}  // namespace game
