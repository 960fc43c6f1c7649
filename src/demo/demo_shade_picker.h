#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace demo {

// The shade slider under the mirror: its value runs along `shades`, tints
// the brush tip and is kept in the store ("DemoShade"), so the customer's
// colour is still chosen when the player comes back.
class DemoShadePicker : public engine::Behaviour {
  public:
    static constexpr const char* kStoredShade = "DemoShade";

    std::vector<glm::vec4> shades;  // from the slider's left end to its right
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> img_Tip;

    // The colour at the slider's place now.
    glm::vec4 shade() const;
    // The slider's onValueChanged: 0 at its left end, 1 at its right.
    void SetShade(float t);

    void Start() override;

    static void reflect(engine::Reflector<DemoShadePicker>& r);

  private:
    void show();
    float place_ = 0.0f;
};

}  // namespace demo
