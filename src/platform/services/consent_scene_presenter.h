#pragma once

#include <memory>

#include "platform/core/game_object.h"
#include "platform/services/consent_service.h"

namespace engine {

class GameObject;

// Draws the consent message as an overlay with accept and decline buttons,
// among the survivors of scene changes and above everything else.
class ConsentScenePresenter : public ConsentPresenter {
  public:
    static constexpr int kSortingOrder = 1100;

    ConsentScenePresenter();
    ~ConsentScenePresenter() override;
    void present(ConsentService& consent) override;
    GameObject* overlay() const { return overlay_.get(); }

  private:
    void build(ConsentService& consent);

    Ref<GameObject> overlay_;
    // Shared with the buttons, so a press after the presenter is gone does nothing.
    std::shared_ptr<ConsentService*> target_;
};

}  // namespace engine
