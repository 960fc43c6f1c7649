/*
 * Connects the level scene's sliders and buttons to the sound manager, the stored values and scene
 * navigation. A shell claims a shared slot in Awake and releases it in OnDestroy, and instance()
 * reads that slot. Start shows the stored coins and slider positions, then routes slider moves to
 * Music_Fun and Sound_Fun.
 */
#include "shell/game_play.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/singleton.h"
#include "platform/data/reflection.h"
#include "platform/tween/tween.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/scene_flow.h"
#include "shell/sound_manager.h"
#include "shell/stored_keys.h"

namespace game {

namespace {
// A function-local static is built on first use, whatever order other globals are initialised in.
engine::LatestSlot<GamePlay>& slot() {
    static engine::LatestSlot<GamePlay> latest;
    return latest;
}
}  // namespace

GamePlay* GamePlay::instance() {
    return slot().get();
}

void GamePlay::Awake() {
    slot().claim(*this);
}

void GamePlay::OnDestroy() {
    slot().release(*this);
}

void GamePlay::Start() {
    CoinUpdate();
    // Restore the positions first and listen afterwards, so restoring writes
    // no volume back.
    if (Music_Slider && keys::Sound.exists())
        Music_Slider->setValueWithoutNotify(keys::Sound.read());
    if (Sound_Slider && keys::Music.exists())
        Sound_Slider->setValueWithoutNotify(keys::Music.read());
    // The listeners are held by the sliders, which may outlive this component, so they test a
    // reference instead of capturing a bare this.
    engine::Ref<GamePlay> self(this);
    if (Music_Slider)
        Music_Slider->onValueChanged.addListener([self](float v) {
            if (self) self->Music_Fun(v);
        });
    if (Sound_Slider)
        Sound_Slider->onValueChanged.addListener([self](float v) {
            if (self) self->Sound_Fun(v);
        });
}

// The text is a copy of the stored number, so this has to be called again after the coins change.
void GamePlay::CoinUpdate() {
    if (Coin_txt) Coin_txt->text = std::to_string(keys::Coins.read());
}

// With no sound manager the value is only logged; nothing is kept here.
void GamePlay::Music_Fun(float val) {
    engine::log().info("Music slider " + std::to_string(val));
    if (SoundManager* sounds = SoundManager::Instance()) sounds->BGSound(val);
}

void GamePlay::Sound_Fun(float val) {
    engine::log().info("Sound slider " + std::to_string(val));
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Sound_vol(val);
}

void GamePlay::Exitapp() {
    flow::Click();
    engine::Engine::current().app().quit();
}

void GamePlay::OpenUrl(std::string str) {
    flow::Click();
    engine::Engine::current().app().openUrl(str);
}

void GamePlay::RateUs() {
    flow::Click();
    // The store page is found by the game's own package identifier.
    auto& app = engine::Engine::current().app();
    app.openUrl(app.identifier());
}

// Running tweens are killed before the scene is left, so none goes on animating objects that are
// about to disappear.
void GamePlay::SceneChange(std::string str) {
    engine::KillAll();
    flow::Click();
    flow::OpenThroughLoading(str);
}

void GamePlay::SceneReload() {
    engine::KillAll();
    flow::Click();
    flow::ReopenActive();
}

void GamePlay::btnClick() {
    flow::Click();
}

// The quoted names are separate from the C++ ones: renaming a member leaves its registered name
// unchanged while the string stays.
void GamePlay::reflect(engine::Reflector<GamePlay>& r) {
    r.field("Music_Slider", &GamePlay::Music_Slider);
    r.field("Sound_Slider", &GamePlay::Sound_Slider);
    r.field("NoCash", &GamePlay::NoCash);
    r.field("Coin_txt", &GamePlay::Coin_txt);
    r.operation("CoinUpdate", &GamePlay::CoinUpdate);
    r.operation("Music_Fun", &GamePlay::Music_Fun);
    r.operation("Sound_Fun", &GamePlay::Sound_Fun);
    r.operation("Exitapp", &GamePlay::Exitapp);
    r.operation("OpenUrl", &GamePlay::OpenUrl);
    r.operation("RateUs", &GamePlay::RateUs);
    r.operation("SceneChange", &GamePlay::SceneChange);
    r.operation("SceneReload", &GamePlay::SceneReload);
    r.operation("btnClick", &GamePlay::btnClick);
}

ATELIER_REGISTER(GamePlay)

}  // namespace game
