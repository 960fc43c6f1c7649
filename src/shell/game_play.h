#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

// The shell of the level scene: the settings sliders, the coin text, and the
// buttons that change scene, reload, rate, open a page or quit.
class GamePlay : public engine::Behaviour {
  public:
    engine::Ref<engine::Slider> Music_Slider;
    engine::Ref<engine::Slider> Sound_Slider;
    engine::Ref<engine::GameObject> NoCash;  // the "not enough coins" popup
    engine::Ref<engine::Text> Coin_txt;

    // The shell of the current scene (the latest created).
    static GamePlay* instance();

    void CoinUpdate();
    void Music_Fun(float val);
    void Sound_Fun(float val);
    void Exitapp();
    void OpenUrl(std::string str);
    void RateUs();
    void SceneChange(std::string str);
    void SceneReload();
    void btnClick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void reflect(engine::Reflector<GamePlay>& r);
};

}  // namespace game
