/*
 * Counts brush strokes on the cheeks and makes the picture follow that one count. Start restores
 * it from the store; Drop raises it and Wash clears it, and both store the new value before
 * redrawing. showProgress derives alpha, bar and status from the count, while tintCheeks takes the
 * colour from the picker's shade.
 */
#include "demo/demo_target.h"

#include <algorithm>

#include "demo/demo_shade_picker.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/fx/particle_system.h"
#include "platform/store/store.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace demo {

void DemoTarget::reflect(engine::Reflector<DemoTarget>& r) {
    r.field("acceptTag", &DemoTarget::acceptTag);
    r.field("strokes", &DemoTarget::strokes);
    r.field("fullAlpha", &DemoTarget::fullAlpha);
    r.field("img_Cheeks", &DemoTarget::img_Cheeks);
    r.field("img_Progress", &DemoTarget::img_Progress);
    r.field("txt_Status", &DemoTarget::txt_Status);
    r.field("P_Sparkle", &DemoTarget::P_Sparkle);
    r.field("picker", &DemoTarget::picker);
    r.field("audio", &DemoTarget::audio);
    r.field("clip_Stroke", &DemoTarget::clip_Stroke);
    r.field("clip_Done", &DemoTarget::clip_Done);
    r.field("clip_Wash", &DemoTarget::clip_Wash);
    r.operation("Wash", &DemoTarget::Wash);
}

ATELIER_REGISTER(DemoTarget)

void DemoTarget::Start() {
    // At least one stroke keeps the clamp's bounds in order below and the division in showProgress
    // away from zero.
    strokes = std::max(strokes, 1);
    // A stored 6 with strokes at 4 becomes 4, so the look comes back as done.
    applied_ = std::clamp(engine::Engine::current().store().getInt(kStoredStrokes, 0), 0, strokes);
    tintCheeks();
    showProgress(0.0f);
}

bool DemoTarget::Drop(engine::GameObject& tool) {
    if (tool.tag() != acceptTag) return false;
    // A finished face refuses the tool, and neither the count nor the store changes.
    if (applied_ >= strokes) {
        engine::DesignerTween::Restart(gameObject(), "Shake");
        return false;
    }
    ++applied_;
    engine::Engine::current().store().setInt(kStoredStrokes, applied_);
    tintCheeks();
    showProgress(0.45f);
    engine::DesignerTween::Restart(gameObject(), "In");
    if (P_Sparkle) {
        const glm::vec4 shade = picker ? picker->shade() : glm::vec4(1.0f);
        // Gold-lit sparkles in the new shade read on skin and hair alike.
        const glm::vec4 gold{1.0f, 0.835f, 0.31f, 1.0f};
        P_Sparkle->setStartColor(glm::mix(shade, gold, 0.5f));
        P_Sparkle->stop();
        P_Sparkle->play();
    }
    // The stroke that reaches the total gets the closing sound instead of the stroke sound.
    play(applied_ == strokes ? clip_Done : clip_Stroke);
    return true;
}

void DemoTarget::Wash() {
    applied_ = 0;
    engine::Engine::current().store().setInt(kStoredStrokes, 0);
    // The tint is left alone, so the blush fades out in the colour it had.
    showProgress(0.5f);
    play(clip_Wash);
}

// The newest stroke's shade colours the whole blush; its alpha is the amount.
void DemoTarget::tintCheeks() {
    if (!img_Cheeks || !picker) return;
    const glm::vec4 shade = picker->shade();
    // Alpha stays as it is, because it stands for the stroke count and belongs to showProgress.
    img_Cheeks->color = {shade.r, shade.g, shade.b, img_Cheeks->color.a};
}

// The cheeks' alpha, the bar and the status line all follow the count.
void DemoTarget::showProgress(float seconds) {
    // Two of four strokes give 0.5: half the bar, and an alpha of 0.425 with fullAlpha at 0.85.
    const float done = static_cast<float>(applied_) / static_cast<float>(strokes);
    if (img_Cheeks) {
        // Start passes zero seconds, so a restored look is there at once instead of fading in.
        if (seconds > 0)
            engine::DOFade(*img_Cheeks, done * fullAlpha, seconds);
        else
            img_Cheeks->setAlpha(done * fullAlpha);
    }
    if (img_Progress) {
        if (seconds > 0)
            engine::DOFillAmount(*img_Progress, done, seconds);
        else
            img_Progress->setFillAmount(done);
    }
    if (txt_Status) txt_Status->text = status();
}

std::string DemoTarget::status() const {
    if (applied_ == 0) return "Drag the brush onto her cheeks";
    if (applied_ >= strokes) return "Gorgeous! Tap Wash to start again";
    return "Blush " + std::to_string(applied_) + " of " + std::to_string(strokes);
}

void DemoTarget::play(const engine::AudioClip& clip) {
    if (audio && clip) audio->PlayOneShot(clip);
}

}  // namespace demo
