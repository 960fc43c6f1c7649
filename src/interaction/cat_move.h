#pragma once

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"

namespace game {

// A little figure floating up the screen at one world unit a second. Each
// time it passes the top it counts one more on its first child's text, takes
// a new random colour and starts again at the bottom.
class CatMove : public engine::Behaviour {
  public:
    static constexpr float kTop = 4.0f;
    static constexpr float kBottom = -4.0f;

    void Update() override;

    static void reflect(engine::Reflector<CatMove>& r);

  private:
    void countAndRecolour();
};

}  // namespace game
