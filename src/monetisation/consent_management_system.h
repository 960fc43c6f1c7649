#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"

namespace game {

// The first scene's gate: it switches the ads SDK to answer on the main
// thread, gathers the player's privacy consent and then opens the next scene.
class ConsentManagementSystem : public engine::Behaviour {
  public:
    // Opens the scene at build position 1.
    void ChangeScene();

    // The gate's work without its scene change: main-thread delivery, then
    // the consent information and the message if it is required. `done` runs
    // once, whatever the answer; a game started in a later scene calls this
    // so that it holds the answer a player who got there gave.
    static void GatherConsent(std::function<void()> done);

    void Start() override;

    static void reflect(engine::Reflector<ConsentManagementSystem>& r);
};

}  // namespace game
