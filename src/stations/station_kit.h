#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

namespace game {

// The small moves every station repeats: the level frame's effects, the
// sound manager's two channels, taking a tool out of play and handing it
// back, and ticking an ingredient-bar entry.
namespace kit {

void spark();
void completionBurst();
void sound(int i);
void toolSound(int i, bool on);

// The tool's drag behaviour and its trigger area, switched together.
void setToolInPlay(engine::GameObject& tool, bool drag, bool trigger);
// Shows or hides the hint the tool's drag behaviour names, by its image.
void setToolHintImage(engine::GameObject& tool, bool on);
void setToolHint(engine::GameObject& tool, engine::GameObject* hint);
void setOwnTrigger(engine::GameObject& object, bool on);
void setActive(engine::GameObject* object, bool on);
void restart(engine::GameObject* object, const char* id);
void setImageEnabled(engine::GameObject* object, bool on);

// Sets the entry's image to `selected` and restarts its "In".
void tick(engine::Button* entry, const engine::Sprite& selected);

// Linear tweens: the stations' choreographies are linear unless told otherwise.
engine::TweenHandle moveTo(engine::GameObject& object, engine::Transform* place, float seconds);
engine::TweenHandle tiltTo(engine::GameObject& object, engine::Transform* place, float seconds);
engine::TweenHandle upright(engine::GameObject& object, float seconds);
engine::TweenHandle scaleTo(engine::GameObject& object, float to, float seconds);

}  // namespace kit
}  // namespace game
