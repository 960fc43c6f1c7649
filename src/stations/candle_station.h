#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class LipstickMakingManager;

// The candle of the lipstick level. While the pan with the broken carry-on
// stays on it, the pieces melt into a growing layer and the bar fills over
// 10 s; taking the pan away decides the verdict by the bar's fill (too soon:
// nothing, put it back), and a pan left on until the bar is full is "Too Much".
class LMPh1Candle : public engine::Behaviour {
  public:
    static constexpr const char* kPanTag = "Collision_ob";
    static constexpr float kMeltSeconds = 1.8f;
    static constexpr float kBarSeconds = 10.0f;

    engine::Ref<LipstickMakingManager> LMM;
    engine::Ref<engine::Image> img_MeltingLayer;
    engine::Ref<engine::Image> img_CarryonFront;
    engine::Ref<engine::Image> img_CarryonBack;
    engine::Ref<engine::Image> img_fill;
    engine::Ref<engine::Image> Bar;
    engine::Ref<engine::Text> txt;

    // The verdict of a release at bar fill `f`; empty below the first band.
    static std::string Verdict(float f);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<LMPh1Candle>& r);

  private:
    void pauseMelting();
    void finish(const std::string& verdict);

    const glm::vec3 S_MeltingSca{0.6791292f, 1.324641f, 0.7244045f};
    engine::Ref<engine::GameObject> ob;
    bool finished_ = false;
};

}  // namespace game
