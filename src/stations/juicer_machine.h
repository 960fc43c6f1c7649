#pragma once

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

class JuicerRunButton;

// The juicer's intake: the chosen fruit dropped on it goes into the machine,
// the fruit panel leaves and the run button comes on. The member names the
// fruit's hint, the chosen fruit's picture inside and the run button.
class JuicerIntake : public engine::Behaviour {
  public:
    static constexpr const char* kFruitTag = "Collision_ob";
    static constexpr int kIntoMachineSound = 2;

    engine::Ref<engine::ScrollRect> SC;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    // Whether the member's level is there (it has written why not).
    virtual bool ready() const = 0;
    virtual engine::GameObject* fruitHint() const = 0;
    virtual engine::Image* fruitInMachine() const = 0;
    virtual JuicerRunButton* runButton() const = 0;

    template <class C>
    static void reflectIntake(engine::Reflector<C>& r) {
        r.field("SC", &JuicerIntake::SC);
    }
};

// The juicer's run button. While it is held the machine runs: the mask fills,
// the fruit inside moves down to its end place and empties. Releasing pauses
// the run ("Keep Going"); 5 s of holding in all complete it ("Perfect") and
// bring the next button. The intake enables it; it starts disabled. The
// member names the mask, the fruit inside and the next button.
class JuicerRunButton : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
  public:
    static constexpr int kMotorSound = 0;  // in the tool clip list
    static constexpr float kDoneFill = 0.99f;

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

  protected:
    virtual bool ready() const = 0;
    virtual engine::Image* mask() const = 0;
    virtual engine::Image* fruitInMachine() const = 0;
    virtual engine::GameObject* nextButton() const = 0;

    template <class C>
    static void reflectRunButton(engine::Reflector<C>& r) {
        using B = JuicerRunButton;
        r.field("Ob_Machine", &B::Ob_Machine);
        r.field("Grander_Indica", &B::Grander_Indica);
        r.field("Sp_off", &B::Sp_off);
        r.field("Sp_On", &B::Sp_On);
        r.field("txt", &B::txt);
        r.field("header_img", &B::header_img);
        r.field("Fruits_Pos", &B::Fruits_Pos);
        r.field("Parti", &B::Parti);
    }

  private:
    void say(const char* words);
    void showButton(const engine::Sprite& sprite);
    void runTweens(bool play);
    void complete(const char* logLine);

    float Duration = 5.0f;  // seconds of holding needed
    engine::TweenHandle mask_Anim;
    engine::TweenHandle T_Fruits;
    engine::TweenHandle F_Fruits;
    bool complete_ = false;
};

}  // namespace game
