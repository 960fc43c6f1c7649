#include "stations/juicer_machine.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/required.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/designer_tween.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

engine::Image* JuicerHost::fruitInMachine() const {
    const auto* image = forChoice(img_fruits_InMachine, Fruits_index, "img_fruits_InMachine");
    return image ? image->get() : nullptr;
}

void MachineCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != kFruitTag) return;
    if (!engine::requireSet(*this, F2M, "F2M")) return;
    kit::sound(kIntoMachineSound);
    other.gameObject().setActive(false);
    if (SC) engine::DesignerTween::Play(SC->gameObject(), "Out");
    if (auto* image = gameObject().getComponent<engine::Image>()) image->setEnabled(true);
    kit::setActive(F2M->Ob_Fruits_Indica.get(), false);
    kit::setImageEnabled(F2M->Ob_Fruits_Indica.get(), false);
    if (engine::Image* fruit = F2M->fruitInMachine()) fruit->gameObject().setActive(true);
    if (!engine::requireSet(*this, F2M->MB, "F2M.MB")) return;
    if (auto* image = F2M->MB->gameObject().getComponent<engine::Image>()) image->setEnabled(true);
    F2M->MB->setEnabled(true);
}

void MachineCollision::reflect(engine::Reflector<MachineCollision>& r) {
    r.field("F2M", &MachineCollision::F2M).required();
    r.field("SC", &MachineCollision::SC);
}

ATELIER_REGISTER(MachineCollision)

// The run tweens are made once, paused, and only ever played and paused by
// the button, so the holding time adds up across presses.
void Machinebtn::Start() {
    kit::setActive(Grander_Indica.get(), true);
    if (header_img) header_img->gameObject().setActive(true);
    say("Press The Button");
    if (!engine::requireSet(*this, F2M, "F2M")) return;

    using engine::Ease;
    engine::Ref<Machinebtn> self(this);
    if (engine::requireSet(*this, F2M->img_FaceMask, "F2M.img_FaceMask"))
        mask_Anim = engine::DOFillAmount(*F2M->img_FaceMask, 1, Duration)
                        .SetEase(Ease::Linear)
                        .OnComplete([self] {
                            if (self) self->complete("Oncomplete  Onpinter down");
                        });
    if (engine::Image* fruit = F2M->fruitInMachine()) {
        const glm::vec3 end = Fruits_Pos ? Fruits_Pos->position() : fruit->transform().position();
        T_Fruits = engine::DOMove(fruit->transform(), end, Duration).SetEase(Ease::Linear);
        F_Fruits = engine::DOFillAmount(*fruit, 0, Duration).SetEase(Ease::Linear);
    }
    runTweens(false);
}

void Machinebtn::OnPointerDown(engine::PointerEvent&) {
    kit::toolSound(kMotorSound, true);
    if (Parti) Parti->play();
    say("Hold The Button");
    if (Ob_Machine) engine::DesignerTween::RestartAll(*Ob_Machine);
    kit::setActive(Grander_Indica.get(), false);
    showButton(Sp_On);
    runTweens(true);
}

void Machinebtn::OnPointerUp(engine::PointerEvent&) {
    kit::toolSound(kMotorSound, false);
    if (Parti) Parti->stop();
    say("Keep Going");
    if (Ob_Machine) engine::DesignerTween::PauseAll(*Ob_Machine);
    showButton(Sp_off);
    kit::setActive(Grander_Indica.get(), true);
    runTweens(false);
    if (F2M && F2M->img_FaceMask && F2M->img_FaceMask->fillAmount >= kDoneFill)
        complete("Oncomplete  Onpinter Up");
}

void Machinebtn::complete(const char* logLine) {
    if (complete_) return;
    complete_ = true;
    engine::log().info(logLine);
    setEnabled(false);
    kit::toolSound(kMotorSound, false);
    say("Perfect");
    kit::setActive(Grander_Indica.get(), false);
    showButton(Sp_off);
    if (F2M) kit::setActive(F2M->Ph1Nxtbtn.get(), true);
    if (Ob_Machine) engine::DesignerTween::PauseAll(*Ob_Machine);
    kit::spark();
    engine::log().info("Complete");
    if (Parti) Parti->stop();
}

void Machinebtn::say(const char* words) {
    if (!txt) return;
    txt->text = words;
    engine::DesignerTween::Restart(txt->gameObject(), "In");
}

void Machinebtn::showButton(const engine::Sprite& sprite) {
    if (auto* image = gameObject().getComponent<engine::Image>()) image->sprite = sprite;
}

void Machinebtn::runTweens(bool play) {
    for (const auto& tween : {mask_Anim, T_Fruits, F_Fruits}) play ? tween.Play() : tween.Pause();
}

void Machinebtn::reflect(engine::Reflector<Machinebtn>& r) {
    r.field("F2M", &Machinebtn::F2M).required();
    r.field("Ob_Machine", &Machinebtn::Ob_Machine);
    r.field("Grander_Indica", &Machinebtn::Grander_Indica);
    r.field("Sp_off", &Machinebtn::Sp_off);
    r.field("Sp_On", &Machinebtn::Sp_On);
    r.field("txt", &Machinebtn::txt);
    r.field("header_img", &Machinebtn::header_img);
    r.field("Fruits_Pos", &Machinebtn::Fruits_Pos);
    r.field("Parti", &Machinebtn::Parti);
}

ATELIER_REGISTER(Machinebtn)

}  // namespace game
