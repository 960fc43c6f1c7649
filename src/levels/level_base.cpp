/*
 * Implements the phase switch, the choice marks and the error reports that level scripts share.
 * Index errors are written to the log through designerError(), and the level carries on.
 */
#include "levels/level_base.h"

#include "interaction/choice_groups.h"
#include "platform/core/engine.h"
#include "platform/data/reflection.h"
#include "shell/level_manager.h"
#include "stations/station_kit.h"

namespace game {

void LevelBase::PhaseChange(int i) {
    kit::sound(0);
    if (LevelManager* frame = LevelManager::instance()) frame->Blink();
    // Everything goes off before one phase goes on, so a bad index leaves no phase showing: with
    // four phases, `i` = 4 hides them all and logs an error.
    for (const auto& phase : phases) kit::setActive(phase.get(), false);
    if (i >= 0 && i < static_cast<int>(phases.size()))
        kit::setActive(phases[static_cast<size_t>(i)].get(), true);
    else
        designerError("no phase " + std::to_string(i));
}

void LevelBase::btnSound() {
    kit::sound(0);
}

void LevelBase::markChoice(const std::vector<ChoiceGroup>& groups, int chosen) const {
    // The `game::` qualifier is needed because this member hides the free function of the same
    // name.
    game::markChoice(groups, chosen, selectSprite, deselectSprite);
}

void LevelBase::tick(int i) const {
    if (i < 0 || i >= static_cast<int>(ingredientBar.size())) {
        designerError("the ingredient bar has no entry " + std::to_string(i));
        return;
    }
    kit::tick(ingredientBar[static_cast<size_t>(i)].get(), selectSprite);
}

void LevelBase::designerError(const std::string& what) const {
    // Without type information the message falls back to "level script".
    const engine::TypeInfo* type = typeInfo();
    engine::log().designerError((type ? type->name : std::string("level script")) + " on " +
                                gameObject().path() + ": " + what);
}

void LevelBase::reportMissingEntry(const char* field, int index) const {
    designerError(std::string(field) + " has no entry for choice " + std::to_string(index));
}

}  // namespace game
