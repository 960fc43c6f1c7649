/*
 * Gathers the small steps that the stations share, so that each is one call. Most of them look up
 * a manager or a component and do nothing when it is not there, which lets callers pass optional
 * objects straight in. The tween makers return a handle, which a caller can play alone or put into
 * a sequence.
 */
#include "stations/station_kit.h"

#include "interaction/my_drag_script.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/designer_tween.h"
#include "platform/ui/image.h"
#include "shell/level_manager.h"
#include "shell/sound_manager.h"

namespace game::kit {

void spark() {
    if (LevelManager* frame = LevelManager::instance(); frame && frame->P_Spark)
        frame->P_Spark->play();
}

void completionBurst() {
    if (LevelManager* frame = LevelManager::instance(); frame && frame->P_Completation)
        frame->P_Completation->play();
}

void sound(int i) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySingleSound(i, false);
}

void toolSound(int i, bool on) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayToolSound(i, on);
}

void setToolInPlay(engine::GameObject& tool, bool drag, bool trigger) {
    if (auto* d = tool.getComponent<MyDragScript>()) d->setEnabled(drag);
    setOwnTrigger(tool, trigger);
}

// Switches only the image of the hint that setToolHint() stored or the scene named; whether the
// hint object is active stays as it was.
void setToolHintImage(engine::GameObject& tool, bool on) {
    auto* d = tool.getComponent<MyDragScript>();
    if (d && d->IndicatorImg) setImageEnabled(d->IndicatorImg.get(), on);
}

void setToolHint(engine::GameObject& tool, engine::GameObject* hint) {
    if (auto* d = tool.getComponent<MyDragScript>()) d->IndicatorImg = hint;
}

void setOwnTrigger(engine::GameObject& object, bool on) {
    if (auto* area = object.getComponent<engine::Collider2D>()) area->setEnabled(on);
}

void setActive(engine::GameObject* object, bool on) {
    if (object) object->setActive(on);
}

void restart(engine::GameObject* object, const char* id) {
    if (object) engine::DesignerTween::Restart(*object, id);
}

void setImageEnabled(engine::GameObject* object, bool on) {
    if (!object) return;
    if (auto* image = object->getComponent<engine::Image>()) image->setEnabled(on);
}

void tick(engine::Button* entry, const engine::Sprite& selected) {
    if (!entry) return;
    if (auto* image = entry->gameObject().getComponent<engine::Image>()) image->sprite = selected;
    // Restarted even when the entry has no image to change.
    engine::DesignerTween::Restart(entry->gameObject(), "In");
}

engine::TweenHandle moveTo(engine::GameObject& object, engine::Transform* place, float seconds) {
    // The target is read now, when the tween is made, so a place that moves later is not followed.
    // With no place the object's own position is the target: it stays put, but the tween still
    // takes its seconds and the later steps of a sequence keep their timing.
    const glm::vec3 to = place ? place->position() : object.transform().position();
    return engine::DOMove(object.transform(), to, seconds).SetEase(engine::Ease::Linear);
}

engine::TweenHandle tiltTo(engine::GameObject& object, engine::Transform* place, float seconds) {
    // As in moveTo(), a missing place means the rotation the object has now.
    const glm::quat to = place ? place->rotation() : object.transform().rotation();
    return engine::DORotateQuaternion(object.transform(), to, seconds)
        .SetEase(engine::Ease::Linear);
}

engine::TweenHandle upright(engine::GameObject& object, float seconds) {
    // glm takes w first, so this is the identity, no rotation at all.
    return engine::DORotateQuaternion(object.transform(), glm::quat(1, 0, 0, 0), seconds)
        .SetEase(engine::Ease::Linear);
}

engine::TweenHandle scaleTo(engine::GameObject& object, float to, float seconds) {
    return engine::DOScale(object.transform(), to, seconds).SetEase(engine::Ease::Linear);
}

}  // namespace game::kit
