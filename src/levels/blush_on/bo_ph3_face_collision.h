#pragma once

#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/image.h"
#include "stations/face_targets.h"

namespace game {

class BlushOnManager;

// The customer's cheeks: every physics step the loaded brush spends over
// them adds a little blush; strokes add up, and at full colour the brush is
// put down and the phase's next button shows.
class BOPh3FaceCollision : public FaceTarget {
  public:
    static constexpr float kStep = 0.005f;
    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<BlushOnManager> BM;
    engine::Ref<engine::Image> img_Blush;
    engine::Ref<engine::GameObject> Indica;
    engine::Ref<engine::GameObject> Ob_Table;

    float blushAmount() const { return blush_amount; }

    void OnTriggerStay2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<BOPh3FaceCollision>& r);

  protected:
    void toolOff() override;

  private:
    void close(engine::GameObject& brush);

    float blush_amount = 0.0f;
};

}  // namespace game
