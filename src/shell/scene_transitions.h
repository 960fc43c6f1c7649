#pragma once

// The transit screens between scenes: the start-up splash, the loading scene
// every ordinary scene change passes through, and the button that opens a
// scene directly.

#include <string>

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"

namespace engine {
class Image;
}

namespace game {

// Fills its bar over five seconds, then opens the main menu.
class Splash : public engine::Behaviour {
  public:
    static constexpr float kFillSeconds = 5.0f;
    engine::Ref<engine::Image> Fill;

    void Start() override;
    static void reflect(engine::Reflector<Splash>& r);
};

// Half a second after it starts, reads the stored "Scene" and fills its bar
// over five seconds, then opens that scene. The medium banner is up the whole
// time, in place of the first small banner.
class Loading : public engine::Behaviour {
  public:
    static constexpr float kReadDelay = 0.5f;
    static constexpr float kFillSeconds = 5.0f;
    engine::Ref<engine::Image> Fill;
    std::string Scene;

    void Start() override;
    void LoadAd();
    static void reflect(engine::Reflector<Loading>& r);

  private:
    void arrive();
};

// A button's scene opener, bypassing the loading scene.
class LoadScene : public engine::Behaviour {
  public:
    std::string sceneName;

    void Load();
    static void reflect(engine::Reflector<LoadScene>& r);
};

}  // namespace game
