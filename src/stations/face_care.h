#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace game {

// A spot of the customer's face that a care tool works on: a soap bar, the
// face itself, a cream spot. The tool is known by its tag; each member says in
// one row table which care step each tag starts, and the base sends the
// trigger events of that step to the member. The base also holds what the
// steps share: the rubbing sounds, layers that fade as an amount builds up or
// washes off, taking a finished tool out of play, and the customer's eyes.
class FaceCareStation : public engine::Behaviour {
  public:
    enum class Step { None, Soaping, Rinsing, Drying, Creaming, Massaging };

    // The tags "Collision_ob" .. "Collision_ob_5", in order.
    using TagTable = std::array<Step, 5>;
    static Step stepForTag(const TagTable& table, const std::string& tag);

    // The tool-list clip that plays while a step's tool rubs, or -1.
    static int rubbingSound(Step step);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // Every fade of a care layer: 1 s, linear, started anew at each physics
    // step without stopping the earlier ones, so the layer trails its amount.
    static void fadeTo(engine::Image* layer, float alpha);
    static void fadeAll(const std::vector<engine::Ref<engine::Image>>& layers, float alpha);

    // A finished tool leaves play: it can no longer be dragged or touch
    // anything, and shrinks away with its "Out".
    static void retireTool(engine::GameObject& tool);

    // The customer's eyes close under water and hands and open again after.
    struct Eyes {
        engine::GameObject* blinking;  // carries the blink animation player
        engine::GameObject* open;
        engine::GameObject* closed;
    };
    static void setEyesClosed(const Eyes& eyes, bool closed);

  protected:
    virtual const TagTable& tags() const = 0;
    // The tool arrives, rubs for one physics step, leaves. The rubbing sound
    // of the step is already switched on arrival and off on leaving.
    virtual void arrive(Step, engine::GameObject&) {}
    virtual void rub(Step, engine::GameObject&) {}
    virtual void leave(Step, engine::GameObject&) {}
};

}  // namespace game
