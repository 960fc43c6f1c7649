#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/text.h"

namespace game {

// One line of a level's instructions. It sits on whatever object appears
// when its step begins (a phase root, the step's tool or hint) and writes its
// text into the level's instruction line each time that object is shown, so
// the line always names the step the player is on.
//
// Designer fields: line (the level's instruction text widget), text.
class StepInstruction : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> line;
    std::string text;

    void OnEnable() override;

    static void reflect(engine::Reflector<StepInstruction>& r);
};

}  // namespace game
