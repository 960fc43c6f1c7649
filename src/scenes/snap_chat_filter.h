#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"
#include "platform/scratch/filter_worker.h"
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
//
// In the window the filtered copies are made on the filter worker while
// frames go on: the portrait keeps the look it had until every layer on
// screen is ready, then switches whole in one frame; hidden layers (the
// eyes of a blink) follow as they are ready.
class SnapChatFilter : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Picture;
    std::string Look = "Sepia";

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    // Only while copies are being made.
    bool updatesEveryFrame() const override;

    static void reflect(engine::Reflector<SnapChatFilter>& r);

  private:
    struct Layer {
        engine::Ref<engine::Image> image;
        engine::Sprite sprite;  // the image's own
        glm::vec4 color;
        engine::Sprite filtered;                                   // once made
        std::shared_ptr<const engine::FilterWorker::Order> order;  // while it is made
        engine::Sprite put;  // what this look shows on the image, if anything
    };
    void collect(engine::GameObject& object);
    void takeFinished();
    bool layersOnScreenReady() const;
    void showLook();
    void keepLastLookMeanwhile();
    void rememberLook() const;
    static void show(Layer& layer, const engine::Sprite& sprite);

    std::vector<Layer> layers_;
    bool switched_ = false;  // the portrait shows this look
};

}  // namespace game
