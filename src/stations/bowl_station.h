#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection_fwd.h"
#include "platform/fx/particle_system.h"
#include "platform/tween/sequence.h"
#include "platform/ui/image.h"

namespace game {

// A level's mixing bowl. The player drops ingredients on it; the station
// knows each by its tool's tag, takes it out of the player's hand, hides the
// ingredient's hint, flies it to its pouring place and plays its routine,
// then runs the member's end (the next tool, a bar tick, the spoon). A member
// states all of that as one row table; the routines several levels share
// are the family's own.
class BowlStation : public engine::Behaviour {
  public:
    // A routine's steps from the arrival at the pouring place on, appended
    // to the choreography `s`; the last one sends the tool (or its pot) out.
    using Routine = std::function<void(engine::Sequence s, engine::GameObject& ob)>;

    struct Row {
        const char* tag;
        Routine routine;
        engine::GameObject* hint;            // hidden at the start; may be null
        engine::Transform* place;            // the pouring place
        std::function<void()> end;           // the member's hand-over, when the routine is done
        std::function<void()> prepare = {};  // the member's extra preparation, if any
        bool fliesToPlace = true;            // false: the routine starts where the tool was dropped
    };

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The row for `tag`, or null: a tag the table does not name is ignored.
    static const Row* rowFor(const std::vector<Row>& rows, const std::string& tag);

  protected:
    // The member's table, built from its current fields; empty while the
    // member cannot play (it has written why).
    virtual std::vector<Row> rows() = 0;
    // How the member hides a routine's hint; by default it is deactivated.
    virtual void hideHint(engine::GameObject& hint) { hint.setActive(false); }

    // The shared routines, each from the tilt to the pouring place on.
    struct PanParts {
        engine::TransformRef place;
        engine::Ref<engine::Image> layerPan;
        engine::Ref<engine::Image> layerBowl;
        engine::Ref<engine::ParticleSystem> particles;
    };
    static Routine pan(PanParts parts);

    struct DropperParts {
        engine::TransformRef place;
        engine::TransformRef dropTarget;
        engine::TransformRef layer;
        bool soundOnArrival;  // else the drop sound plays as each drop starts falling
        float secondDropSeconds;
    };
    static Routine dropper(DropperParts parts);

    struct HoneyParts {
        engine::TransformRef place;
        engine::TransformRef layer;
        engine::TransformRef back;
        engine::TransformRef back1;
    };
    static Routine honey(HoneyParts parts);

    struct GlitterParts {
        engine::TransformRef place;
        engine::Ref<engine::Image> layer;
        engine::Ref<engine::ParticleSystem> particles;
    };
    static Routine glitter(GlitterParts parts);

    // The fruit routines (juice, coconut cream, syrup, powder) and the spoon
    // brought straight to the bowl; their steps are in bowl_fruit_routines.cpp.
    struct JuiceParts {
        engine::TransformRef place;
        engine::Ref<engine::Image> upperLayer;  // the juice in the jug
        engine::Ref<engine::Image> lowerLayer;
        engine::Ref<engine::Image> stream;
        engine::Ref<engine::ParticleSystem> particles;
        engine::Ref<engine::GameObject> bowlLayer;  // the juice in the bowl
    };
    static Routine juice(JuiceParts parts);

    struct CreamParts {
        engine::TransformRef place;
        engine::Ref<engine::GameObject> onScoop;
        engine::Ref<engine::GameObject> inBowl;
    };
    static Routine coconutCream(CreamParts parts);

    struct SyrupParts {
        engine::TransformRef place;
        engine::Ref<engine::Image> still;
        engine::Ref<engine::Image> pouring;
        engine::Ref<engine::GameObject> bowlLayer;
        engine::Ref<engine::ParticleSystem> particles;
    };
    static Routine syrup(SyrupParts parts);

    struct PowderParts {
        engine::TransformRef place;
        engine::Ref<engine::Image> inCup;
        engine::Ref<engine::Image> inBowl;
        engine::Ref<engine::ParticleSystem> particles;
    };
    static Routine powder(PowderParts parts);

    // The spoon dropped on the bowl itself: no pouring place; it goes, the
    // bowl's own spoon shows and the bowl moves to its stirring place.
    struct SpoonParts {
        engine::Ref<engine::GameObject> spoon;
        engine::TransformRef bowlPlace;
    };
    Routine spoonHandOver(SpoonParts parts);
};

}  // namespace game
