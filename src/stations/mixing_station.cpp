/*
 * Turns the physics engine's overlap steps into slow stirring progress. Each accepted step shows
 * the next picture, raises count and closes the b_Spoon gate, which SpoonBowl opens again after 2
 * s. MixtureDela animates the pictures meanwhile. Once count has reached the size of the list, the
 * next accepted step finishes the station and hands over.
 */
#include "stations/mixing_station.h"

#include "platform/core/engine.h"
#include "platform/data/required.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/sequence.h"
#include "platform/ui/image.h"
#include "stations/station_kit.h"

namespace game {

void MixingStation::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != spoonTag()) return;
    // Lets firstCol run from 0 to 51, so the 52nd overlap step is the first that can stir. It is
    // not reset when the spoon leaves.
    if (firstCol <= kIgnoredSteps - 1) {
        ++firstCol;
        return;
    }
    if (!b_Spoon) return;
    const std::vector<engine::Sprite>* pictures = frames();
    if (!pictures || pictures->empty()) {
        engine::log().designerError("mixing station on " + gameObject().path() +
                                    " has no mixture pictures");
        // No SpoonBowl is waiting while the gate is open, so closing it here is for good and the
        // error is logged once.
        b_Spoon = false;
        return;
    }
    if (count < static_cast<int>(pictures->size()))
        stirStep(*pictures);
    else
        finish(*pictures);
}

void MixingStation::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().tag() == spoonTag()) kit::toolSound(0, false);
}

void MixingStation::stirStep(const std::vector<engine::Sprite>& pictures) {
    kit::toolSound(2, true);
    auto* image = gameObject().getComponent<engine::Image>();
    if (image) image->color = glm::vec4(1.0f);
    kit::setActive(ingredientPanel(), false);
    b_Spoon = false;
    StartCoroutine(MixtureDela());
    show(pictures[static_cast<size_t>(count)], resizeToPicture());
    ++count;
    StartCoroutine(SpoonBowl());
}

void MixingStation::finish(const std::vector<engine::Sprite>& pictures) {
    // With five pictures count is 5 here, so this shows index 4, the finished mixture.
    show(pictures[static_cast<size_t>(count - 1)], false);
    kit::toolSound(0, false);
    engine::log().info("Complete");
    kit::setOwnTrigger(gameObject(), false);
    putSpoonAway();
    if (!engine::requireSet(*this, Bowl, "Bowl")) return;
    // 5. The bowl slides to its place, then the level's next step opens.
    engine::DOSequence(gameObject())
        .Append(kit::moveTo(*Bowl, Bowl_Pos.get(), 1.0f))
        .AppendCallback([this] { handOver(); });
}

void MixingStation::show(const engine::Sprite& picture, bool resize) {
    auto* image = gameObject().getComponent<engine::Image>();
    if (!image) return;
    image->sprite = picture;
    if (resize) image->SetNativeSize();
}

// Plays the stirring frames (all but the finished mixture) once, and again
// while a stir step may follow.
engine::Task MixingStation::MixtureDela() {
    for (;;) {
        const std::vector<engine::Sprite>* pictures = frames();
        if (!pictures || pictures->size() < 2) co_return;
        // The copy lives in the coroutine, so no reference into the member's list is held across
        // the waits.
        const std::vector<engine::Sprite> cycle(pictures->begin(), pictures->end() - 1);
        for (const engine::Sprite& picture : cycle) {
            show(picture, false);
            co_await engine::WaitForSeconds(kFrameSeconds);
        }
        // Five pictures give four frames, 0.8 s, and the gate is still closed, so the cycle ends.
        // Only a cycle that outlasts the 2 s plays again.
        if (!b_Spoon) co_return;
    }
}

engine::Task MixingStation::SpoonBowl() {
    co_await engine::WaitForSeconds(kStirSeconds);
    b_Spoon = true;
}

}  // namespace game
