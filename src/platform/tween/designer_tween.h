#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/data/event_list.h"
#include "platform/data/reflection_fwd.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"

namespace engine {

// What a designer tween animates, written in scene data as its text:
// "move", "localMove", "rotate", "scale", "fade", "color", "fill", "jump", "shake".
enum class DesignerTweenKind {
    Move,       // world position: xyz
    LocalMove,  // local position: xyz
    Rotate,     // world rotation, Euler degrees: xyz
    Scale,      // local scale: xyz
    Fade,       // alpha of the object's image or text: x
    Color,      // colour of the object's image or text: rgba
    Fill,       // fill amount of the object's image: x
    Jump,       // world end position xyz, jump height w; `jumps` hops
    Shake,      // local position shake; `to` xyz is the strength per axis
};

template <>
struct Codec<DesignerTweenKind> {
    static void read(const nlohmann::json& j, DesignerTweenKind& v, BindContext& ctx);
    static nlohmann::json write(const DesignerTweenKind& v);
    static void remap(DesignerTweenKind&, const RefRemap&) {}
};

// A tween set up in scene data on the object it animates, addressed by its
// id ("In", "Out", "Shake", "Cut", "Start"):
//
//   {"type": "DesignerTween", "id": "In", "kind": "scale", "useFrom": true,
//    "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.4, "ease": "OutBack",
//    "autoplay": false, "onComplete": [ ...event list... ]}
//
// `from` and `to` are [x, y, z, w] (a three-number list leaves w at 1); each
// kind reads the components listed with DesignerTweenKind. `ease` is an ease
// name ("OutBack") or its number in the Ease enumeration; "Unset" or 0 means
// the manager's default (shakes stay linear). Without `useFrom` the tween starts from the value
// the object has when it begins (after its delay, read afresh on every
// restart); with it, it starts from `from`, shown at once. `relative` makes
// `to` (and a used `from`) offsets from the object's current value.
//
// `autoplay` plays it when its object is first enabled; otherwise it waits
// for Play or Restart. `autoKill` discards a finished run: a later Play then
// starts a new run. Without it a finished run stays finished until Restart.
// `onComplete` runs when a run ends (after its last loop).
//
// Fade, colour and fill work on the object's image or text widget, which
// must be on the object when the tween is built (add it first, or build the
// object inactive).
class DesignerTween : public Behaviour {
  public:
    std::string id;
    DesignerTweenKind kind = DesignerTweenKind::Move;
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    bool relative = false;
    bool useFrom = false;
    float duration = 1.0f;
    Ease ease = Ease::Unset;  // the manager's default (a shake stays linear)
    float delay = 0.0f;
    int loops = 1;  // -1 repeats forever
    LoopType loopType = LoopType::Restart;
    bool autoplay = true;
    bool autoKill = true;
    int jumps = 1;             // jump only
    int vibrato = 10;          // shake only: jolts a second
    float randomness = 90.0f;  // shake only: degrees
    bool fadeOut = true;       // shake only
    EventList onComplete;

    // This tween alone.
    void Restart();  // back to the start, then plays from the beginning
    void Play();     // resumes, or starts a run when none is under way
    void Pause();
    void Kill();
    // Jumps a run under way to its end, running its onComplete now.
    void Complete();
    bool IsPlaying() const { return run_.tween.IsPlaying(); }

    // Every designer tween on `object` with this id.
    static void Restart(GameObject& object, std::string_view id);
    static void Play(GameObject& object, std::string_view id);
    static void Pause(GameObject& object, std::string_view id);
    static void Kill(GameObject& object, std::string_view id);
    static void Complete(GameObject& object, std::string_view id);
    // Every designer tween on `object`.
    static void RestartAll(GameObject& object);
    static void PlayAll(GameObject& object);
    static void PauseAll(GameObject& object);
    static void KillAll(GameObject& object);

    void OnEnable() override;
    void OnDestroy() override;

    static void reflect(Reflector<DesignerTween>& r);

  private:
    // The run under way. Copies of the component start without one.
    struct Run {
        TweenHandle tween;
        bool finished = false;  // ended and kept (autoKill off)
        bool autoplayed = false;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    };

    TweenHandle build();
    TweenHandle buildWidgetTween();
    void onRunComplete();
    template <class Fn>
    static void forEach(GameObject& object, std::string_view* id, Fn fn);

    // Event-list operations take their id as a text argument.
    void RestartById(std::string tweenId) { Restart(gameObject(), tweenId); }
    void PlayById(std::string tweenId) { Play(gameObject(), tweenId); }
    void PauseById(std::string tweenId) { Pause(gameObject(), tweenId); }

    Run run_;
};

}  // namespace engine
