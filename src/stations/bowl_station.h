#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/codec.h"
#include "platform/data/reflection.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"

namespace game {

class LipstickMakingManager;

// A level's mixing bowl. The player drops ingredients on it; the station
// knows each by its tool's tag, takes it out of the player's hand, flies it
// to its pouring place and plays that ingredient's routine, then hands over
// to the level's next step. The family's members differ in which routine
// each tag starts, the hint each hides and what each routine's end opens.
class BowlStation : public engine::Behaviour {
  public:
    enum class Routine { None, Pan, Dropper, Honey };

    // The tags "Collision_ob" .. "Collision_ob_5", in order.
    using TagTable = std::array<Routine, 5>;
    static Routine routineForTag(const TagTable& table, const std::string& tag);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    virtual const TagTable& tags() const = 0;
    // Hides the routine's hint and does the member's extra preparation.
    virtual void prepare(Routine routine, engine::GameObject& ob) = 0;
    virtual engine::Transform* pouringPlace(Routine routine) const = 0;
    virtual void runRoutine(Routine routine, engine::GameObject& ob) = 0;

    // Ingredient routines shared by the members, each from the tilt on.
    struct PanParts {
        engine::Transform* place;
        engine::Image* layerPan;
        engine::Image* layerBowl;
        engine::ParticleSystem* particles;
    };
    void pourPan(engine::GameObject& ob, PanParts parts, std::function<void()> end);

    struct DropperParts {
        engine::Transform* place;
        engine::Transform* dropTarget;
        engine::Image* layer;
        bool soundOnArrival;  // else the drop sound plays as each drop starts falling
        float secondDropSeconds;
    };
    void dropDropper(engine::GameObject& ob, DropperParts parts, std::function<void()> end);

    struct HoneyParts {
        engine::Transform* place;
        engine::Transform* layer;
        engine::Transform* back;
        engine::Transform* back1;
    };
    void flowHoney(engine::GameObject& ob, HoneyParts parts, std::function<void()> end);
};

// The lipstick level's bowl: the pan, the glycerin dropper and the honey
// dipper, then the spoon.
class LMPh1Bowl : public BowlStation {
  public:
    engine::Ref<LipstickMakingManager> LMM;
    engine::TransformRef Pan_Pos;
    engine::Ref<engine::Image> img_LayerPan;
    engine::Ref<engine::Image> img_LayerBowl;
    engine::Ref<engine::ParticleSystem> P_Pan;
    engine::TransformRef Glycerin_Pos;
    engine::TransformRef T_Glycerin_Pos;
    engine::Ref<engine::Image> img_Glycerin;
    engine::TransformRef Pos_Honey_stick;
    engine::Ref<engine::Image> Honey_Layer;
    engine::TransformRef StickStart_Pos;
    engine::TransformRef StickStart_Pos_1;
    engine::Ref<engine::GameObject> Ob_Spoon;
    engine::Ref<engine::GameObject> OB_Spoon_Indica;

    static void reflect(engine::Reflector<LMPh1Bowl>& r);

  protected:
    const TagTable& tags() const override;
    void prepare(Routine routine, engine::GameObject& ob) override;
    engine::Transform* pouringPlace(Routine routine) const override;
    void runRoutine(Routine routine, engine::GameObject& ob) override;
};

}  // namespace game
