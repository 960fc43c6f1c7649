#pragma once

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"

namespace game {

// A part of the customer's face that reacts to a tool held over it. The
// rubbing loop plays on the tool channel while the tool is over the target.
// Members differ in the tool tag, the rubbing clip and what rubbing builds.
class FaceTarget : public engine::Behaviour {
  public:
    static constexpr int kRubbingSound = 4;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

  protected:
    virtual const char* toolTag() const { return "Collision_ob"; }
    virtual void toolOff();
};

}  // namespace game
