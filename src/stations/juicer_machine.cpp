/*
 * Runs the juicer in two steps: a dropped fruit switches on the machine's pictures and the run
 * button, then holding that button plays paused tweens for the mask and the fruit. The intake
 * reaches the button through runButton(). Pressing and releasing play and pause the same tweens,
 * and both the end of the mask's tween and a release near the end lead to complete(), which acts
 * once.
 */
#include "stations/juicer_machine.h"

#include "platform/core/engine.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

void JuicerIntake::OnTriggerEnter2D(engine::Collider2D& other) {
    // Nothing is changed before this test, so a refused object stays as it was.
    if (other.gameObject().tag() != kFruitTag || !ready()) return;
    kit::sound(kIntoMachineSound);
    other.gameObject().setActive(false);
    if (SC) engine::DesignerTween::Play(SC->gameObject(), "Out");
    if (auto* image = gameObject().getComponent<engine::Image>()) image->setEnabled(true);
    kit::setActive(fruitHint(), false);
    kit::setImageEnabled(fruitHint(), false);
    if (engine::Image* fruit = fruitInMachine()) fruit->gameObject().setActive(true);
    if (JuicerRunButton* button = runButton()) {
        if (auto* image = button->gameObject().getComponent<engine::Image>())
            image->setEnabled(true);
        button->setEnabled(true);
    }
}

// The run tweens are made once, paused, and only ever played and paused by
// the button, so the holding time adds up across presses.
void JuicerRunButton::Start() {
    kit::setActive(Grander_Indica.get(), true);
    if (header_img) header_img->gameObject().setActive(true);
    say("Press The Button");
    if (!ready()) return;

    using engine::Ease;
    engine::Ref<JuicerRunButton> self(this);
    // Linear easing makes the fill a measure of the time held: from an empty mask, 2 s of the 5 s
    // give 0.4, and the next press goes on from there. The callback tests self before it touches
    // the button.
    if (engine::Image* filling = mask())
        mask_Anim =
            engine::DOFillAmount(*filling, 1, Duration).SetEase(Ease::Linear).OnComplete([self] {
                if (self) self->complete("Oncomplete  Onpinter down");
            });
    if (engine::Image* fruit = fruitInMachine()) {
        // With no Fruits_Pos the target is the fruit's own position, so it empties where it
        // stands.
        const glm::vec3 end = Fruits_Pos ? Fruits_Pos->position() : fruit->transform().position();
        T_Fruits = engine::DOMove(fruit->transform(), end, Duration).SetEase(Ease::Linear);
        F_Fruits = engine::DOFillAmount(*fruit, 0, Duration).SetEase(Ease::Linear);
    }
    runTweens(false);
}

void JuicerRunButton::OnPointerDown(engine::PointerEvent&) {
    kit::toolSound(kMotorSound, true);
    if (Parti) Parti->play();
    say("Hold The Button");
    if (Ob_Machine) engine::DesignerTween::RestartAll(*Ob_Machine);
    kit::setActive(Grander_Indica.get(), false);
    showButton(Sp_On);
    runTweens(true);
}

void JuicerRunButton::OnPointerUp(engine::PointerEvent&) {
    kit::toolSound(kMotorSound, false);
    if (Parti) Parti->stop();
    say("Keep Going");
    if (Ob_Machine) engine::DesignerTween::PauseAll(*Ob_Machine);
    showButton(Sp_off);
    kit::setActive(Grander_Indica.get(), true);
    runTweens(false);
    // A release just short of the end counts as done: from an empty mask, 0.99 is reached after
    // 4.95 s.
    if (engine::Image* filling = mask(); filling && filling->fillAmount >= kDoneFill)
        complete("Oncomplete  Onpinter Up");
}

void JuicerRunButton::complete(const char* logLine) {
    // The mask's callback and a release can both arrive here; the first one wins, so the closing
    // effects and the next button come once.
    if (complete_) return;
    complete_ = true;
    engine::log().info(logLine);
    setEnabled(false);
    kit::toolSound(kMotorSound, false);
    say("Perfect");
    kit::setActive(Grander_Indica.get(), false);
    showButton(Sp_off);
    kit::setActive(nextButton(), true);
    if (Ob_Machine) engine::DesignerTween::PauseAll(*Ob_Machine);
    kit::spark();
    engine::log().info("Complete");
    if (Parti) Parti->stop();
}

void JuicerRunButton::say(const char* words) {
    if (!txt) return;
    txt->text = words;
    engine::DesignerTween::Restart(txt->gameObject(), "In");
}

void JuicerRunButton::showButton(const engine::Sprite& sprite) {
    if (auto* image = gameObject().getComponent<engine::Image>()) image->sprite = sprite;
}

void JuicerRunButton::runTweens(bool play) {
    for (const auto& tween : {mask_Anim, T_Fruits, F_Fruits}) play ? tween.Play() : tween.Pause();
}

}  // namespace game
