#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// A candle that melts what the pan on it holds. While the pan stays on it
// the pieces melt into a growing layer and the bar fills over 10 s; taking
// the pan away decides the verdict by the bar's fill (too soon: nothing, put
// it back), and a pan left on until the bar is full is "Too Much". Every
// verdict removes the candle, opens the next station and sends the pan back
// to its place. The member names the hint, the next station and the place.
// While the pan melts in the "Perfect" band the optional LiftCue shows, so the
// player knows this is the moment to take the pan off.
class CandleStation : public engine::Behaviour {
  public:
    static constexpr const char* kPanTag = "Collision_ob";
    static constexpr float kMeltSeconds = 1.8f;
    static constexpr float kBarSeconds = 10.0f;

    engine::Ref<engine::Image> img_MeltingLayer;
    engine::Ref<engine::Image> img_CarryonFront;
    engine::Ref<engine::Image> img_CarryonBack;
    engine::Ref<engine::Image> img_fill;
    engine::Ref<engine::Image> Bar;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::GameObject> LiftCue;  // optional

    // The verdict of a release at bar fill `f`; empty below the first band.
    static std::string Verdict(float f);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Update() override;

  protected:
    // Whether the member's level is there (it has written why not).
    virtual bool ready() const = 0;
    virtual engine::GameObject* hint() const = 0;
    virtual engine::GameObject* nextStation() const = 0;
    virtual engine::Transform* panPlace() const = 0;

    template <class C>
    static void reflectCandle(engine::Reflector<C>& r) {
        r.field("img_MeltingLayer", &CandleStation::img_MeltingLayer).required();
        r.field("img_CarryonFront", &CandleStation::img_CarryonFront).required();
        r.field("img_CarryonBack", &CandleStation::img_CarryonBack).required();
        r.field("img_fill", &CandleStation::img_fill).required();
        r.field("Bar", &CandleStation::Bar).required();
        r.field("txt", &CandleStation::txt).required();
        r.field("LiftCue", &CandleStation::LiftCue);
    }

  private:
    void pauseMelting();
    void finish(const std::string& verdict);
    void sendPanBack();

    const glm::vec3 S_MeltingSca{0.6791292f, 1.324641f, 0.7244045f};
    engine::Ref<engine::GameObject> ob;
    bool finished_ = false;
    bool melting_ = false;  // the pan is on the candle
};

}  // namespace game
