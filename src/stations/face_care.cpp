/*
 * Turns a tool's tag into a care step through the member's table, then passes the trigger's enter,
 * stay and exit on to arrive, rub and leave for that step. Tools whose tag gives no step are
 * ignored throughout. The rubbing sound is switched on before arrive runs and off before leave
 * runs. The fading, eye and tool helpers are static and keep no state, so the amounts they show
 * belong to the caller.
 */
#include "stations/face_care.h"

#include "interaction/my_drag_script.h"
#include "platform/fx/animation_player.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

namespace {
// Position matters: entry i belongs to row i of a TagTable, so this list must not be shorter than
// the table.
const char* const kTags[] = {"Collision_ob", "Collision_ob_2", "Collision_ob_3", "Collision_ob_4",
                             "Collision_ob_5"};
}  // namespace

FaceCareStation::Step FaceCareStation::stepForTag(const TagTable& table, const std::string& tag) {
    // "Collision_ob_3" matches at i = 2 and gives table[2]. A row may itself hold None, which the
    // handlers treat like an unknown tag.
    for (size_t i = 0; i < table.size(); ++i)
        if (tag == kTags[i]) return table[i];
    return Step::None;
}

int FaceCareStation::rubbingSound(Step step) {
    switch (step) {
        case Step::Soaping:
        case Step::Drying:
            return 4;
        case Step::Rinsing:
            return 8;
        default:
            return -1;
    }
}

void FaceCareStation::OnTriggerEnter2D(engine::Collider2D& other) {
    const Step step = stepForTag(tags(), other.gameObject().tag());
    if (step == Step::None) return;
    if (const int clip = rubbingSound(step); clip >= 0) kit::toolSound(clip, true);
    arrive(step, other.gameObject());
}

void FaceCareStation::OnTriggerStay2D(engine::Collider2D& other) {
    const Step step = stepForTag(tags(), other.gameObject().tag());
    if (step != Step::None) rub(step, other.gameObject());
}

void FaceCareStation::OnTriggerExit2D(engine::Collider2D& other) {
    const Step step = stepForTag(tags(), other.gameObject().tag());
    if (step == Step::None) return;
    if (const int clip = rubbingSound(step); clip >= 0) kit::toolSound(clip, false);
    leave(step, other.gameObject());
}

void FaceCareStation::fadeTo(engine::Image* layer, float alpha) {
    if (layer) engine::DOFade(*layer, alpha, 1.0f).SetEase(engine::Ease::Linear);
}

void FaceCareStation::fadeAll(const std::vector<engine::Ref<engine::Image>>& layers, float alpha) {
    for (const auto& layer : layers) fadeTo(layer.get(), alpha);
}

void FaceCareStation::retireTool(engine::GameObject& tool) {
    if (auto* area = tool.getComponent<engine::Collider2D>()) area->setEnabled(false);
    // Switching the drag off stops the tweens on the tool, so "Out" comes after.
    if (auto* drag = tool.getComponent<MyDragScript>()) drag->setEnabled(false);
    kit::restart(&tool, "Out");
}

void FaceCareStation::setEyesClosed(const Eyes& eyes, bool closed) {
    // A missing blink object skips only the player; the open and closed pictures still change
    // places.
    if (eyes.blinking)
        if (auto* player = eyes.blinking->getComponent<engine::AnimationPlayer>())
            player->setEnabled(!closed);
    kit::setActive(eyes.open, !closed);
    kit::setActive(eyes.closed, closed);
}

}  // namespace game
