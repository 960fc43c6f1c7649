/*
 * Keeps the scene's coin counters and connects them to the coin manager. Awake claims a shared
 * slot and OnDestroy gives it back, and instance() reads that slot; enabling and disabling flip
 * the manager's isDisable flag. The PlayAnim operations share one helper that hands their fixed
 * arguments to the coin manager.
 */
#include "rewards/targets.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/singleton.h"
#include "platform/data/reflection.h"
#include "platform/ui/text.h"
#include "rewards/coin_manager.h"

namespace game {

namespace {
// A function-local static is built on first use, so the slot does not depend on the order in which
// source files are initialised.
engine::LatestSlot<Targets>& slot() {
    static engine::LatestSlot<Targets> latest;
    return latest;
}
}  // namespace

Targets* Targets::instance() {
    return slot().get();
}

void Targets::Awake() {
    slot().claim(*this);
}

void Targets::OnDestroy() {
    slot().release(*this);
}

// Without a coin manager the first part is skipped, but the simple counters are still set to 0.
void Targets::OnEnable() {
    CoinManager* coins = CoinManager::instance();
    if (coins) {
        coins->isDisable = false;
        for (auto& target : Text_Targets)
            if (target) coins->ChangeCamera(target.get());
    }
    for (auto& target : Simple_Targets) {
        // The text sits on child 1, so a target needs at least two children before child(1) is
        // asked for.
        if (!target || target->childCount() < 2) continue;
        if (auto* text = target->child(1)->gameObject().getComponent<engine::Text>())
            text->text = "0";
    }
}

void Targets::OnDisable() {
    if (CoinManager* coins = CoinManager::instance()) coins->isDisable = true;
}

void Targets::PrivacyPolicy() {
    engine::Engine::current().app().openUrl(privacyPolicyUrl);
}

void Targets::load() {
    engine::Engine::current().scenes().loadScene(1);
}

// Finds the first text target that is active in the hierarchy, skipping empty entries. A result of
// 0 can also mean that none is active.
int Targets::GetByActive() const {
    for (int i = 0; i < static_cast<int>(Text_Targets.size()); ++i)
        if (Text_Targets[i] && Text_Targets[i]->gameObject().activeInHierarchy()) return i;
    return 0;
}

namespace {
// The one save flag fills two neighbouring parameters of CoinAnimation, so both are on or both
// off. With no coin manager nothing plays.
void play(int a, int amount, ProcessType process, AnimWay way, bool save, AnimType type,
          Animation_Set set) {
    if (CoinManager* coins = CoinManager::instance())
        coins->CoinAnimation(amount, {0.0f, 0.0f}, process, way, save, save, a, type, set);
}
}  // namespace

void Targets::PlayAnim() {
    play(a, 200, ProcessType::Add, AnimWay::Particles, true, AnimType::TextAnim,
         Animation_Set::Original);
}
void Targets::PlayAnim2() {
    play(a, 200, ProcessType::Add, AnimWay::Coins, false, AnimType::CoinAnim, Animation_Set::Fake);
}
void Targets::PlayAnim3() {
    play(a, 200, ProcessType::Add, AnimWay::Coins, true, AnimType::CoinAnim,
         Animation_Set::Original);
}
// The amount stays positive when coins are taken away; ProcessType::Subtract carries the
// direction.
void Targets::PlayAnim4() {
    play(a, 200, ProcessType::Subtract, AnimWay::Particles, true, AnimType::TextAnim,
         Animation_Set::Original);
}
void Targets::PlayAnim5() {
    play(a, 800, ProcessType::Add, AnimWay::Particles, true, AnimType::CoinAnim,
         Animation_Set::Original);
}

void Targets::reflect(engine::Reflector<Targets>& r) {
    r.field("Text_Targets", &Targets::Text_Targets);
    r.field("Simple_Targets", &Targets::Simple_Targets);
    r.field("a", &Targets::a);
    r.field("privacyPolicyUrl", &Targets::privacyPolicyUrl);
    r.operation("PrivacyPolicy", &Targets::PrivacyPolicy);
    r.operation("load", &Targets::load);
    r.operation("PlayAnim", &Targets::PlayAnim);
    r.operation("PlayAnim2", &Targets::PlayAnim2);
    r.operation("PlayAnim3", &Targets::PlayAnim3);
    r.operation("PlayAnim4", &Targets::PlayAnim4);
    r.operation("PlayAnim5", &Targets::PlayAnim5);
    r.operation("OpenPopup", &Targets::OpenPopup);
    r.operation("PlayBtnSound", &Targets::PlayBtnSound);
}

ATELIER_REGISTER(Targets)

}  // namespace game
