#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"

namespace game {

// A grater the player rubs a colour piece over. Only rubbing up and down
// grates: at each physics step the piece has moved vertically, the grating
// sound restarts, dust flies, the powder under the grater grows and the
// piece's own animation wears it down; held still (or moved sideways) the
// sound, the dust and the piece's animation stop. When the piece is worn
// down to a tenth, the grater closes and the level's next step opens.
// Members differ in the panel they send away while grating and in what the
// end opens.
class GraterStation : public engine::Behaviour {
  public:
    static constexpr const char* kPieceTag = "Collision_ob";
    static constexpr int kGratingSound = 6;
    static constexpr float kPowderPerStep = 0.003f;
    static constexpr float kUsedUp = 0.1f;  // the piece's fill amount when it is used up

    engine::Ref<engine::Image> img_Grater_Powder;
    engine::Ref<engine::ParticleSystem> Parti;
    engine::Ref<engine::GameObject> Grater_Indica;
    float y = 1000.0f;  // the piece's world y at the previous physics step

    float powder() const { return fillpowder; }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

  protected:
    // Played (not restarted) at every step of grating: the colour panel leaves.
    virtual void sendPanelAway() = 0;
    // The piece is used up and hidden; the level goes on.
    virtual void usedUp() = 0;

    template <class C>
    static void reflectGrater(engine::Reflector<C>& r) {
        r.field("img_Grater_Powder", &GraterStation::img_Grater_Powder).required();
        r.field("Parti", &GraterStation::Parti).required();
        r.field("Grater_Indica", &GraterStation::Grater_Indica).required();
        r.field("y", &GraterStation::y);
    }

  private:
    void grate(engine::GameObject& piece);
    void stillPiece(engine::GameObject& piece);
    void finish(engine::GameObject& piece);

    float fillpowder = 0.0f;
    int entry = 0;  // 1 once the piece's animation player has been woken
};

}  // namespace game
