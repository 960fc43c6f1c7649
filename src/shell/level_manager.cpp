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
#include "platform/scratch/scratch_card.h"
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

namespace {
// The scratch cards under `object`, shown or not.
void prepareScratchCards(engine::GameObject& object) {
    for (engine::ScratchCard* card : object.getComponents<engine::ScratchCard>())
        card->PrepareAhead();
    for (engine::Transform* child : object.transform().children())
        prepareScratchCards(child->gameObject());
}
}  // namespace

// The phase after the one on screen is the next to show, and after the
// last phase the completion screen: the window makes its pictures ahead of
// use, and the next phase's scratch cards draw theirs on a worker, as each
// phase comes on.
void LevelManager::Update() {
    LevelBase* script = openScript_.get();
    if (!script) return;
    const int shown = shownPhase(*script);
    if (shown < 0 || shown == announcedAfter_) return;
    announcedAfter_ = shown;
    const bool last = shown + 1 == static_cast<int>(script->phases.size());
    engine::GameObject* next =
        last ? CompletionPanel.get() : script->phases[static_cast<size_t>(shown) + 1].get();
    if (next) engine::ArtAhead::instance().prepare(*next);
    if (next && !last) prepareScratchCards(*next);
    if (last) openScript_ = nullptr;
}

// The last of the script's phases that is on, or -1.
int LevelManager::shownPhase(const LevelBase& script) {
    for (int i = static_cast<int>(script.phases.size()) - 1; i >= 0; --i) {
        const engine::GameObject* phase = script.phases[static_cast<size_t>(i)].get();
        if (phase && phase->activeInHierarchy()) return i;
    }
    return -1;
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
