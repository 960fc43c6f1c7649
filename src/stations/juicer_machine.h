#pragma once

#include <vector>

#include "levels/level_base.h"
#include "platform/core/component.h"
#include "platform/core/events.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection.h"
#include "platform/tween/tween_handle.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Machinebtn;

// What the juicer reads of its level: the chosen fruit, the fruit's hint,
// the fruit pictures inside the machine, the run button, the mask that fills
// up and the phase's next button. A level with a juicer derives its script
// from this and reflects these fields.
class JuicerHost : public LevelBase {
  public:
    int Fruits_index = 0;
    engine::Ref<engine::GameObject> Ob_Fruits_Indica;
    std::vector<engine::Ref<engine::Image>> img_fruits_InMachine;
    engine::Ref<Machinebtn> MB;
    engine::Ref<engine::Image> img_FaceMask;
    engine::Ref<engine::GameObject> Ph1Nxtbtn;

    // The chosen fruit's picture inside the machine (null when the designer
    // left it out, with one designer error).
    engine::Image* fruitInMachine() const;
};

// The juicer's intake: the chosen fruit dropped on it goes into the machine,
// the fruit panel leaves and the run button comes on.
class MachineCollision : public engine::Behaviour {
  public:
    static constexpr const char* kFruitTag = "Collision_ob";
    static constexpr int kIntoMachineSound = 2;

    engine::Ref<JuicerHost> F2M;
    engine::Ref<engine::ScrollRect> SC;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<MachineCollision>& r);
};

// The juicer's run button. While it is held the machine runs: the mask fills,
// the fruit inside moves down to its end place and empties. Releasing pauses
// the run ("Keep Going"); 5 s of holding in all complete it ("Perfect") and
// bring the next button. The intake enables it; it starts disabled.
class Machinebtn : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
  public:
    static constexpr int kMotorSound = 0;  // in the tool clip list
    static constexpr float kDoneFill = 0.99f;

    engine::Ref<JuicerHost> F2M;
    engine::Ref<engine::GameObject> Ob_Machine;
    engine::Ref<engine::GameObject> Grander_Indica;
    engine::Sprite Sp_off;
    engine::Sprite Sp_On;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Image> header_img;
    engine::TransformRef Fruits_Pos;
    engine::Ref<engine::ParticleSystem> Parti;

    void Start() override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    static void reflect(engine::Reflector<Machinebtn>& r);

  private:
    void say(const char* words);
    void showButton(const engine::Sprite& sprite);
    void runTweens(bool play);
    void complete(const char* logLine);

    float Duration = 5.0f;
    engine::TweenHandle mask_Anim;
    engine::TweenHandle T_Fruits;
    engine::TweenHandle F_Fruits;
    bool complete_ = false;
};

}  // namespace game
