#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/core/component.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace demo {

class DemoShadePicker;

// The customer's face in the demo. Each brush stroke dropped on it puts on
// more blush in the chosen shade, plays its designer tweens "In" (which
// chain on to "Shake" and "Out"), bursts sparkles, updates the status line
// and the progress bar, and keeps the count in the store ("DemoBlush").
// After `strokes` strokes the look is done until the Wash button cleans it.
class DemoTarget : public engine::Behaviour {
  public:
    static constexpr const char* kStoredStrokes = "DemoBlush";

    std::string acceptTag = "Collision_ob";  // the tag of the tool it takes
    int strokes = 4;
    float fullAlpha = 0.85f;  // the cheeks' alpha once the blush is complete
    engine::Ref<engine::Image> img_Cheeks;
    engine::Ref<engine::Image> img_Progress;
    engine::Ref<engine::Text> txt_Status;
    engine::Ref<engine::ParticleSystem> P_Sparkle;
    engine::Ref<DemoShadePicker> picker;
    engine::Ref<engine::AudioSource> audio;
    engine::AudioClip clip_Stroke;
    engine::AudioClip clip_Done;
    engine::AudioClip clip_Wash;

    int applied() const { return applied_; }
    // A tool let go over the face; true when it was taken.
    bool Drop(engine::GameObject& tool);
    // The Wash button: the blush comes off and the count starts again.
    void Wash();

    void Start() override;

    static void reflect(engine::Reflector<DemoTarget>& r);

  private:
    void tintCheeks();
    void showProgress(float seconds);
    void play(const engine::AudioClip& clip);
    std::string status() const;

    int applied_ = 0;
};

}  // namespace demo
