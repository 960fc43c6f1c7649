#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/data/codec.h"
#include "platform/data/reflection.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "stations/face_targets.h"

namespace game {

class FaceMask1Manager;

// The customer's face under the shower: while the shower is held over it the
// dried mask and the pimples wash away a little every physics step; when
// they are gone the shower leaves and the phase's next button shows.
class FMM1Ph4FaceCol : public FaceTarget {
  public:
    static constexpr float kRinsePerStep = 0.005f;
    static constexpr int kShowerSound = 8;

    engine::Ref<FaceMask1Manager> FMM1;
    std::vector<engine::Ref<engine::Image>> img_Pimples;
    engine::Ref<engine::ParticleSystem> P_Shower;
    // The dried mask: the painted surface's own picture.
    engine::Ref<engine::Graphic> img_faceMask;

    float maskAlpha() const { return alpha; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<FMM1Ph4FaceCol>& r);

  protected:
    const char* toolTag() const override { return "Collision_ob_2"; }
    void toolOff() override;

  private:
    void rinsed(engine::GameObject& shower);

    float alpha = 1.0f;
};

// The face while the brush paints the mask: the brush's sound only; the
// scratch surface does the painting.
class FaceCollisonSound : public FaceTarget {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<FaceCollisonSound>&) {}
};

}  // namespace game
