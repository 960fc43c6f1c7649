#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/data/reflection.h"

namespace game {

// The loading overlay that paces an interstitial: it freezes game time for
// two real seconds, shows the ad, then hands control back to the caller.
class InterAd_Calling : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::GameObject> FakeLoading;
    std::function<void()> Notify;
    bool IsFakeLoading = false;

    void OpenFake_Loading();
    void ShowNextScreen();

    static void reflect(engine::Reflector<InterAd_Calling>& r);
};

}  // namespace game
