#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"

namespace game {

// The mixture in a level's bowl, stirred by the spoon. While the spoon is
// over the bowl the mixture moves on one picture at most every 2 s, with a
// short cycle of stirring frames; after the last picture the spoon is put
// away, the bowl slides to its next place and the level's next step opens.
// The first 51 overlap steps of its life only settle the spoon in.
// Members differ in the spoon tag, the picture list, how the spoon is put
// away and the hand-over.
class MixingStation : public engine::Behaviour {
  public:
    static constexpr int kIgnoredSteps = 51;
    static constexpr float kStirSeconds = 2.0f;
    static constexpr float kFrameSeconds = 0.2f;

    engine::Ref<engine::GameObject> Bowl;
    engine::TransformRef Bowl_Pos;
    engine::Ref<engine::GameObject> Spoon_Ob;

    int stirSteps() const { return count; }

    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

  protected:
    virtual const char* spoonTag() const = 0;
    // The pictures for the player's choice, looked up each time; null when
    // the member cannot give them (it has written why).
    virtual const std::vector<engine::Sprite>* frames() const = 0;
    virtual bool resizeToPicture() const { return true; }
    virtual engine::GameObject* ingredientPanel() const = 0;
    virtual void putSpoonAway() = 0;
    // The bowl has arrived at Bowl_Pos.
    virtual void handOver() = 0;

    template <class C>
    static void reflectMixing(engine::Reflector<C>& r) {
        r.field("Bowl", &MixingStation::Bowl).required();
        r.field("Bowl_Pos", &MixingStation::Bowl_Pos).required();
        r.field("Spoon_Ob", &MixingStation::Spoon_Ob).required();
    }

  private:
    void stirStep(const std::vector<engine::Sprite>& pictures);
    void finish(const std::vector<engine::Sprite>& pictures);
    void show(const engine::Sprite& picture, bool resize);
    engine::Task MixtureDela();
    engine::Task SpoonBowl();

    bool b_Spoon = true;
    int count = 0;
    int firstCol = 0;
};

}  // namespace game
