#include "rewards/bonus_level_manager.h"

#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "platform/tween/tween.h"
#include "shell/scene_flow.h"
#include "shell/stored_keys.h"

namespace game {

namespace {

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

// Which tick marks which level: the cards are laid out makeover, lipstick,
// eye shadow, face mask. Levels without a card (-1) show no tick.
int tickFor(int level) {
    switch (level) {
        case 0:
            return 1;
        case 2:
            return 2;
        case 3:
            return 3;
        case 5:
            return 0;
        default:
            return -1;
    }
}
}  // namespace

void BonusLevelManager::Start() {
    if (!img_Statusbar) return;
    engine::DOFillAmount(*img_Statusbar, keys::StatusBar.read(), 5.0f)
        .SetEase(engine::Ease::Linear);
}

void BonusLevelManager::bonusbtnOnclick() {
    flow::Click();
    if (Phases.size() < 2) {
        engine::log().designerError(gameObject().path() + ": BonusLevelManager needs two Phases");
        return;
    }
    setActive(Phases[0], false);
    setActive(Phases[1], true);
}

void BonusLevelManager::SelectLevel(int i) {
    flow::Click();
    for (auto& tick : Ob_tick) setActive(tick, false);
    const int tick = tickFor(i);
    if (tick >= 0 && static_cast<size_t>(tick) < Ob_tick.size()) setActive(Ob_tick[tick], true);
    level_index = i;
}

void BonusLevelManager::picklevel() {
    flow::Click();
    // The face-mask choice draws from the range [3, 4), so it stays level 3;
    // the draw is where further face-mask levels would be offered.
    if (level_index == 3) level_index = engine::Engine::current().random().range(3, 4);
    keys::OrderIndex.write(level_index);
    // The bonus menu names the level scene "Gameplay"; scene names match
    // without regard to case.
    flow::OpenThroughLoading("Gameplay");
    engine::log().info("Pick Level" + std::to_string(level_index));
}

void BonusLevelManager::SceneChange() {
    flow::Click();
    flow::OpenThroughLoading(flow::kMainMenu);
}

void BonusLevelManager::reflect(engine::Reflector<BonusLevelManager>& r) {
    r.field("Phases", &BonusLevelManager::Phases);
    r.field("Ob_tick", &BonusLevelManager::Ob_tick);
    r.field("img_Statusbar", &BonusLevelManager::img_Statusbar);
    r.field("level_index", &BonusLevelManager::level_index);
    r.operation("bonusbtnOnclick", &BonusLevelManager::bonusbtnOnclick);
    r.operation("SelectLevel", &BonusLevelManager::SelectLevel);
    r.operation("picklevel", &BonusLevelManager::picklevel);
    r.operation("SceneChange", &BonusLevelManager::SceneChange);
}

ATELIER_REGISTER(BonusLevelManager)

}  // namespace game
