#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/data/reflection_fwd.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class LevelBase;

// The frame of the level scene: it opens the level the player chose (the
// stored "Order_index") and holds the effects every level shares: the
// flash between phases, the spark after a good step, the completion burst.
class LevelManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Level;  // one root per level, by index
    engine::Ref<engine::GameObject> blink;               // carries the designer tween "In"
    engine::Ref<engine::ParticleSystem> P_Spark;
    engine::Ref<engine::ParticleSystem> P_Completation;
    // The completion screen every level's last Finish button opens.
    engine::Ref<engine::GameObject> CompletionPanel;
    bool b = false;  // set: open no level, only serve the effects

    // The frame of the current scene (the latest created).
    static LevelManager* instance();

    // Asks for the paced interstitial (no callback, no fake loading screen).
    void Ads();
    // Opens the completion screen once the interstitial's pause is over: at
    // once when no ad is paced, else when the player is back from the ad.
    void ShowCompletion();
    // The flash between phases: shows `blink` and restarts its "In".
    void Blink();

    // The level root on screen, or null: no level opened, or the completion
    // screen is up or on its way.
    engine::GameObject* openLevel() const;
    // Ends the open level as its last Finish button does: the click, the
    // interstitial, then the completion screen, which counts the rewards and
    // routes the player.
    // Tests and input scripts use it to finish a level without playing it.
    void FinishLevel();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void reflect(engine::Reflector<LevelManager>& r);

  private:
    engine::Task completionAfterAd();
    static int shownPhase(const LevelBase& script);

    bool completing_ = false;
    engine::Ref<LevelBase> openScript_;  // the opened level's script, until its last phase
    int announcedAfter_ = -1;            // the phase whose successor was announced
};

}  // namespace game
