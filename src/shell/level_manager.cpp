#include "shell/level_manager.h"

#include <string>

#include "levels/level_base.h"
#include "monetisation/ads_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/singleton.h"
#include "platform/data/reflection.h"
#include "platform/fx/particle_system.h"
#include "platform/render/art_ahead.h"
#include "platform/tween/designer_tween.h"
#include "shell/scene_flow.h"
#include "shell/stored_keys.h"

namespace game {

namespace {
engine::LatestSlot<LevelManager>& slot() {
    static engine::LatestSlot<LevelManager> latest;
    return latest;
}
}  // namespace

LevelManager* LevelManager::instance() {
    return slot().get();
}

void LevelManager::Awake() {
    slot().claim(*this);
}

void LevelManager::OnDestroy() {
    slot().release(*this);
}

void LevelManager::Start() {
    // The flash shows at every phase change: its art stays made between them.
    if (blink) engine::ArtAhead::instance().keepReady(*blink);
    if (b || !keys::OrderIndex.exists()) return;
    const int index = keys::OrderIndex.read();
    if (index < 0 || index >= static_cast<int>(Level.size()) || !Level[index]) {
        engine::log().designerError(gameObject().path() + ": LevelManager has no level " +
                                    std::to_string(index));
        return;
    }
    Level[index]->setActive(true);
    openScript_ = Level[index]->getComponentInChildren<LevelBase>(true);
}

void LevelManager::Ads() {
    if (AdsManager* ads = AdsManager::Instance()) ads->Show_Ad_Inter(nullptr, false);
}

void LevelManager::Blink() {
    if (!blink) return;
    blink->setActive(true);
    engine::DesignerTween::Restart(*blink, "In");
}

// Once the open level's last phase is on, the completion screen is the next
// to show: the window makes its pictures ahead of use.
void LevelManager::Update() {
    LevelBase* script = openScript_.get();
    if (!script || script->phases.empty()) return;
    const engine::GameObject* last = script->phases.back().get();
    if (!last || !last->activeInHierarchy()) return;
    openScript_ = nullptr;
    if (CompletionPanel) engine::ArtAhead::instance().prepare(*CompletionPanel);
}

engine::GameObject* LevelManager::openLevel() const {
    if (b || completing_ || (CompletionPanel && CompletionPanel->activeInHierarchy()))
        return nullptr;
    for (auto& level : Level)
        if (level && level->activeInHierarchy()) return level.get();
    return nullptr;
}

void LevelManager::FinishLevel() {
    if (!openLevel()) return;
    if (!CompletionPanel) {
        engine::log().designerError(gameObject().path() +
                                    ": LevelManager has no CompletionPanel to finish the level on");
        return;
    }
    flow::Click();
    Ads();
    ShowCompletion();
}

void LevelManager::ShowCompletion() {
    if (!CompletionPanel) {
        engine::log().designerError(gameObject().path() +
                                    ": LevelManager has no CompletionPanel to show");
        return;
    }
    completing_ = true;
    StartCoroutine(completionAfterAd());
}

// The screen's counting and coin flight would play unseen behind the ad, so
// it opens when the player is back.
engine::Task LevelManager::completionAfterAd() {
    for (AdsManager* ads = AdsManager::Instance(); ads && ads->InterstitialPause();
         ads = AdsManager::Instance())
        co_await engine::NextFrame();
    completing_ = false;
    if (CompletionPanel) CompletionPanel->setActive(true);
}

void LevelManager::reflect(engine::Reflector<LevelManager>& r) {
    r.field("Level", &LevelManager::Level);
    r.field("blink", &LevelManager::blink);
    r.field("P_Spark", &LevelManager::P_Spark);
    r.field("P_Completation", &LevelManager::P_Completation);
    r.field("CompletionPanel", &LevelManager::CompletionPanel);
    r.field("b", &LevelManager::b);
    r.operation("Ads", &LevelManager::Ads);
    r.operation("ShowCompletion", &LevelManager::ShowCompletion);
    r.operation("Blink", &LevelManager::Blink);
    r.operation("FinishLevel", &LevelManager::FinishLevel);
}

ATELIER_REGISTER(LevelManager)

}  // namespace game
