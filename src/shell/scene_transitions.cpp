/*
 * Moves the player between scenes behind a filling bar, or at once through LoadScene. Splash and
 * Loading both hand fillThen a callback that opens the next scene when the time is up. Loading
 * works in three steps: Start swaps the banners and sets a delay, LoadAd reads the target and
 * starts the bar, and arrive opens the target and swaps the banners back.
 */
#include "shell/scene_transitions.h"

#include "monetisation/ads_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "shell/scene_flow.h"
#include "shell/stored_keys.h"

namespace game {

namespace {
// Tweens the bar to full, or just waits when the designer left no bar, so the
// flow never stops on a missing picture.
void fillThen(engine::Behaviour& owner, engine::Image* bar, float seconds,
              std::function<void()> done) {
    if (bar) {
        engine::DOFillAmount(*bar, 1.0f, seconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete(std::move(done));
        return;
    }
    engine::log().designerError(owner.gameObject().path() + ": no Fill bar is set");
    engine::DOVirtualDelayedCall(seconds, std::move(done)).SetTarget(owner);
}
}  // namespace

void Splash::Start() {
    // The callback captures nothing of this component, so it needs no guard like the one in
    // LoadAd.
    fillThen(*this, Fill.get(), kFillSeconds, [] { flow::Open(flow::kMainMenu); });
}

void Splash::reflect(engine::Reflector<Splash>& r) {
    r.field("Fill", &Splash::Fill);
}

void Loading::Start() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->Show_BannerAd_Medium(engine::AdPosition::Center);
        ads->Hide_BannerAd1();
    }
    Invoke([this] { LoadAd(); }, kReadDelay);
}

void Loading::LoadAd() {
    // Replaces whatever the designer put in the field; arrive uses this copy and does not read the
    // store again.
    Scene = keys::Scene.read();
    // The callback runs seconds later, so it holds a Ref and tests it: if this component is gone
    // by then, arrive is not called.
    engine::Ref<Loading> self(this);
    fillThen(*this, Fill.get(), kFillSeconds, [self] {
        if (self) self->arrive();
    });
}

void Loading::arrive() {
    auto& scenes = engine::Engine::current().scenes();
    if (scenes.buildIndexOf(Scene)) {
        flow::Open(Scene);
    } else {
        // A target that names no scene would leave the player here for good.
        engine::log().error("Loading: no scene named '" + Scene + "'; opening the main menu");
        flow::Open(flow::kMainMenu);
    }
    // The scene opens only at the end of the frame, so there is still time here to undo the banner
    // swap made in Start.
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->Hide_BannerAd_Medium();
        ads->Show_BannerAd1();
    }
}

void Loading::reflect(engine::Reflector<Loading>& r) {
    r.field("Fill", &Loading::Fill);
    r.field("Scene", &Loading::Scene);
    r.operation("LoadAd", &Loading::LoadAd);
}

void LoadScene::Load() {
    flow::Open(sceneName);
}

void LoadScene::reflect(engine::Reflector<LoadScene>& r) {
    r.field("sceneName", &LoadScene::sceneName);
    r.operation("Load", &LoadScene::Load);
}

ATELIER_REGISTER(Splash)
ATELIER_REGISTER(Loading)
ATELIER_REGISTER(LoadScene)

}  // namespace game
