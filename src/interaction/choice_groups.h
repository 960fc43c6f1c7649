#pragma once

#include <vector>

#include "interaction/picture_records.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace game {

// Marks choice `chosen` on a choice panel kept as a list of button groups:
// every button shows `deselect`, then the buttons of the chosen group show
// `select`. An index outside the list only clears the marks.
inline void markChoice(const std::vector<ChoiceGroup>& groups, int chosen,
                       const engine::Sprite& select, const engine::Sprite& deselect) {
    auto show = [](const engine::Ref<engine::Button>& button, const engine::Sprite& sprite) {
        if (!button) return;
        if (auto* image = button->gameObject().getComponent<engine::Image>())
            image->sprite = sprite;
    };
    for (const ChoiceGroup& group : groups)
        for (const auto& button : group.btn) show(button, deselect);
    if (chosen < 0 || chosen >= static_cast<int>(groups.size())) return;
    for (const auto& button : groups[static_cast<size_t>(chosen)].btn) show(button, select);
}

}  // namespace game
