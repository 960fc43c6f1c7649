#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/scroll_rect.h"

namespace game {

// What a cutting board reads on the level script it reports to. The
// face-mask-one script gives its knife hint, fruit panel and next button;
// the blush-on script gives its own knife hint, fruit panel and next button,
// so a board in that level points both of its level fields at it.
class CuttingBoardLevel {
  public:
    virtual ~CuttingBoardLevel() = default;
    virtual engine::GameObject* knifeHint() const = 0;
    virtual engine::ScrollRect* fruitPanel() const = 0;
    virtual engine::GameObject* boardNextButton() const = 0;
};

// A board's level fields hold level scripts; this is the board's view of one.
CuttingBoardLevel* asBoardLevel(const engine::Ref<engine::Behaviour>& level);

// A fruit cut into several slices, one knife drop per cut. The dragged knife
// hides while a separate cutting knife strokes through the current cut
// position; the slice falls away ("Cut") and the knife comes back for the
// next cut, until the last cut frees the last two slices. Only the current
// cut position's trigger area is enabled. In banana mode the cutting knife
// takes a pose of its own at each slice.
class FM1Ph1MultipleCut : public engine::Behaviour {
  public:
    static constexpr const char* kKnifeTag = "Collision_ob";

    engine::Ref<engine::Behaviour> BM;
    engine::Ref<engine::Behaviour> FMM1;
    engine::TransformRef Knife_T1_Y;
    engine::TransformRef Knife_T2_Y;
    engine::TransformRef Knife_T3_Y;
    std::vector<engine::Ref<engine::GameObject>> Ob_Slices;
    engine::Ref<engine::GameObject> Ob_Knife;
    int Slice_Counter = 0;
    engine::TransformRef Knife_T_Final;
    bool Banana = false;
    bool B_BlushOn = false;
    std::vector<engine::TransformRef> Knife_Rotation;
    engine::Ref<engine::ScrollRect> SC;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<FM1Ph1MultipleCut>& r);

  private:
    bool moreCutsFollow() const;
    void stroke(engine::Ref<engine::GameObject> knife);
    void afterStroke(engine::Ref<engine::GameObject> knife);
    engine::GameObject* nextButton() const;
};

// A fruit cut once: the cutting knife's designer tweens play the cut and,
// after 1 s, the whole fruit gives way to its pieces.
class FM1Ph1SingleCut : public engine::Behaviour {
  public:
    static constexpr const char* kKnifeTag = "Collision_ob";

    bool Blush_B = false;
    engine::Ref<engine::Behaviour> BM;
    engine::Ref<engine::Behaviour> FMM1;
    std::vector<engine::Ref<engine::GameObject>> AfterCut;
    engine::Ref<engine::GameObject> knife;
    engine::Ref<engine::ScrollRect> SC;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<FM1Ph1SingleCut>& r);

  private:
    engine::Task CutDelay();
};

}  // namespace game
