#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"

namespace game {

// The coin target registry of a scene: the counters coins fly to. Each
// target is a counter whose child 0 is the landing point and whose child 1
// carries its text. While the registry is enabled the coin manager works
// for this scene; while it is disabled the coin manager rests.
class Targets : public engine::Behaviour {
  public:
    std::vector<engine::TransformRef> Text_Targets;
    std::vector<engine::TransformRef> Simple_Targets;
    int a = 0;
    std::string privacyPolicyUrl = "https://beautyatelier.example/privacy";

    // The registry of the current scene (the latest created).
    static Targets* instance();

    void PrivacyPolicy();
    void load();
    int GetByActive() const;
    void PlayAnim();
    void PlayAnim2();
    void PlayAnim3();
    void PlayAnim4();
    void PlayAnim5();
    void OpenPopup(int) {}
    void PlayBtnSound() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void reflect(engine::Reflector<Targets>& r);
};

}  // namespace game
