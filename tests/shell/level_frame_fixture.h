#pragma once

#include "platform/core/game_object.h"
#include "platform/fx/particle_system.h"
#include "shell/level_manager.h"

namespace test {

// The level scene's frame as the stations and photo screens reach it: a
// LevelManager named "Frame" with its spark ("Spark") and phase-end burst
// ("Burst") particle effects.
inline game::LevelManager& addLevelFrame(engine::Scene& scene) {
    engine::GameObject& frameObject = engine::GameObject::create(scene, "Frame");
    auto& frame = frameObject.addComponent<game::LevelManager>();
    frame.b = true;
    frame.P_Spark = &engine::GameObject::create(scene, "Spark", &frameObject.transform())
                         .addComponent<engine::ParticleSystem>();
    frame.P_Completation = &engine::GameObject::create(scene, "Burst", &frameObject.transform())
                                .addComponent<engine::ParticleSystem>();
    return frame;
}

}  // namespace test
