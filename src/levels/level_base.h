#pragma once

#include <string>
#include <vector>

#include "interaction/picture_records.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"
#include "platform/ui/button.h"

namespace game {

// What every level script shares: its phase roots and the switch between
// them, the selected and unselected looks of choice buttons and of the
// ingredient bar, ticking a bar entry and the per-choice lookup. Each level
// reflects these members under its own field names
// (`r.field("Phasees", &LevelBase::phases)`) and the shared operations with
// reflectLevelOperations.
class LevelBase : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> phases;
    engine::Sprite selectSprite;
    engine::Sprite deselectSprite;
    std::vector<engine::Ref<engine::Button>> ingredientBar;

    // Click sound, the level frame's flash, every phase off and phase `i` on.
    void PhaseChange(int i);
    void btnSound();

    // Every button of every group shows the deselected look, then the
    // buttons of group `chosen` the selected one. An index outside the list
    // only clears the marks.
    void markChoice(const std::vector<ChoiceGroup>& groups, int chosen) const;

    // Gives ingredient-bar entry `i` the selected look and restarts its "In".
    void tick(int i) const;

    // The entry for choice `index` of a per-choice list. When the designer
    // left it out: one designer error naming `field`, and the first entry
    // (null for an empty list) so the level goes on.
    template <class V>
    const V* forChoice(const std::vector<V>& list, int index, const char* field) const;

    // Writes a designer error naming this level script and `what`.
    void designerError(const std::string& what) const;

    template <class C>
    static void reflectLevelOperations(engine::Reflector<C>& r) {
        r.operation("PhaseChange", &LevelBase::PhaseChange);
        r.operation("btnSound", &LevelBase::btnSound);
    }

  private:
    void reportMissingEntry(const char* field, int index) const;
};

template <class V>
const V* LevelBase::forChoice(const std::vector<V>& list, int index, const char* field) const {
    if (index >= 0 && index < static_cast<int>(list.size()))
        return &list[static_cast<size_t>(index)];
    reportMissingEntry(field, index);
    return list.empty() ? nullptr : &list.front();
}

}  // namespace game
