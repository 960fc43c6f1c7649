#pragma once

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"

namespace game {

// The first scene's gate: it switches the ads SDK to answer on the main
// thread, gathers the player's privacy consent and then opens the next scene.
class ConsentManagementSystem : public engine::Behaviour {
  public:
    // Opens the scene at build position 1.
    void ChangeScene();

    void Start() override;

    static void reflect(engine::Reflector<ConsentManagementSystem>& r);

  private:
    void OnConsentInfoUpdated();
    void OnConsentFormDismissed();
};

}  // namespace game
