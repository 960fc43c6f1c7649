#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/image.h"

namespace game {

// The loading overlay that paces an interstitial: it freezes the game for
// two real seconds behind `Loading`, shows the ad, then hands control back
// to the caller (or opens the fake loading screen). It lives with the ads
// manager, so it too survives scene changes.
class InterAd_Calling : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::GameObject> FakeLoading;
    engine::Ref<engine::Image> LoadingBar;  // animated by the scene's own tweens
    std::function<void()> Notify;
    bool IsFakeLoading = false;

    // Starts the paced show; the manager set `IsFakeLoading` and `Notify`.
    void OpenFake_Loading();
    void ShowNextScreen();
    // Between OpenFake_Loading and ShowNextScreen.
    bool pacing() const { return pacing_; }

    void OnDisable() override;

    static void reflect(engine::Reflector<InterAd_Calling>& r);

  private:
    engine::Task ShowInt();
    void Fake_Load();

    bool pacing_ = false;
    bool froze_ = false;
};

}  // namespace game
