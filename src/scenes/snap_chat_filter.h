#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"
#include "platform/scratch/picture_filter.h"

namespace engine {
class Image;
}

namespace game {

// One look of the selfie screen: while its object is active, every image
// under `Picture` (the customer's portrait) is shown through the colour
// matrix named by `Look` ("Sepia", "Mono", "Warm", "Cool", "Vivid", "Rose");
// switched off, the portrait looks as it did. It sits on a filter overlay
// of SnapChatManager, so choosing a filter switches the look with it.
class SnapChatFilter : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Picture;
    std::string Look = "Sepia";

    void OnEnable() override;
    void OnDisable() override;

    static void reflect(engine::Reflector<SnapChatFilter>& r);

  private:
    struct Original {
        engine::Ref<engine::Image> image;
        engine::Sprite sprite;
        glm::vec4 color;
        engine::Sprite filtered;
    };
    void collect(engine::GameObject& object);
    std::vector<Original> originals_;
};

}  // namespace game
