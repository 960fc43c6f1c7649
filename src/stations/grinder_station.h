#pragma once

#include <vector>

#include "interaction/picture_records.h"
#include "platform/core/component.h"
#include "platform/core/events.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"
#include "platform/fx/animation_player.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace game {

// What the grinder and its button read on their level script: the chosen
// fruit, the lid, the blade, the juice records, the grinder body and the
// phase's next button. The blush-on and face-mask-one scripts give them
// under their own field names.
class GrinderLevel {
  public:
    virtual ~GrinderLevel() = default;
    virtual int grinderFruit() const = 0;
    virtual engine::GameObject* grinderLid() const = 0;
    virtual engine::AnimationPlayer* grinderBlade() const = 0;
    virtual const FruitJuice* grinderJuice() const = 0;  // the chosen fruit's
    virtual engine::GameObject* grinderBody() const = 0;
    virtual engine::GameObject* grinderNextButton() const = 0;
    // Ticks the level's ingredient-bar entry `i`.
    virtual void grinderTick(int i) const = 0;
};

GrinderLevel* asGrinderLevel(const engine::Ref<engine::Behaviour>& level);

class Graendarbtn;
class GrindButton;

// The grinder jar. The cut fruit dropped on it turns over the jar and its
// pieces fly in; then the lid dropped on it closes the jar and wakes the
// grind button.
class GranderCollision : public engine::Behaviour {
  public:
    static constexpr const char* kFruitTag = "Collision_ob";
    static constexpr const char* kLidTag = "Collision_ob_2";

    bool BM_Bool = true;
    engine::Ref<engine::Behaviour> BM;
    engine::Ref<Graendarbtn> G_btn;
    engine::Ref<engine::Behaviour> FMM1;
    std::vector<MutipleObjects> Fruits_pieces;
    std::vector<MutiplePositions> Fruits_Pos;
    engine::TransformRef T1;
    int Fruit_Index = 0;
    engine::TransformRef Lid_Pos;
    engine::Ref<GrindButton> btn;
    engine::Ref<engine::GameObject> Ob_btn_Indica;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The chosen fruit's pieces; empty when the designer gave none.
    const std::vector<engine::Ref<engine::GameObject>>& pieces() const;

    static void reflect(engine::Reflector<GranderCollision>& r);

  private:
    GrinderLevel* level() const { return asGrinderLevel(BM_Bool ? BM : FMM1); }
    void takeFruit(engine::GameObject& fruit);
    void flyPiecesIn();
    void closeLid(engine::GameObject& lid);
};

// How one level's grind button differs from the family's (one row).
struct GrindButtonStyle {
    bool sendsPanelOut;     // `SC` leaves at the press and at the end
    bool motorAfterFade;    // the motor starts after the piece fade, not second
    float fadeSeconds;      // piece fade and lower juice fade
    bool upperAlwaysFades;  // else the upper layer shows only on a press after 0.15
    bool successSound;      // else the motor stops with the verdict
};

// A press-and-hold grind button: while it is held the bar fills towards
// full over 5 s and the blade turns; the release judges the fill ("Too
// Early", "Perfect", "Too Much"). A release before a quarter of the bar
// gives no verdict and the button may be pressed again.
class GrindButton : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
  public:
    static constexpr float kFillSeconds = 5.0f;

    engine::Ref<engine::ScrollRect> SC;
    engine::Ref<GranderCollision> GC;
    engine::Ref<engine::Behaviour> level;  // `BM` or `FMM1`
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::GameObject> Bar;
    engine::Sprite Sp_off;
    engine::Sprite Sp_On;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::GameObject> Grander_Indica;
    engine::Ref<engine::GameObject> Ob_Grander;

    // The words for a release at fill `f`; empty below a quarter.
    static const char* verdictFor(float f);

    void Start() override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

  protected:
    virtual const GrindButtonStyle& style() const = 0;

    template <class C>
    static void reflectButton(engine::Reflector<C>& r, const char* levelField,
                              const char* grinderField) {
        r.field("GC", &GrindButton::GC).required();
        r.field(levelField, &GrindButton::level).required();
        r.field("fill", &GrindButton::fill).required();
        r.field("Bar", &GrindButton::Bar).required();
        r.field("Sp_off", &GrindButton::Sp_off);
        r.field("Sp_On", &GrindButton::Sp_On);
        r.field("txt", &GrindButton::txt).required();
        r.field("Grander_Indica", &GrindButton::Grander_Indica);
        r.field(grinderField, &GrindButton::Ob_Grander);
    }

  private:
    void showSprite(const engine::Sprite& sprite);
    void fadePieces(float seconds);
    void stopEverything(const FruitJuice* juice);
    void judge(const char* verdict);

    bool pressed_ = false;
};

// The blush-on level's grind button.
class Graendarbtn : public GrindButton {
  public:
    static void reflect(engine::Reflector<Graendarbtn>& r);

  protected:
    const GrindButtonStyle& style() const override;
};

}  // namespace game
