/*
 * Stateless helpers over the scene loader, the sound manager and the haptics service; a sound or
 * pulse is dropped when its provider does not exist.
 */
#include "shell/scene_flow.h"

#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "shell/sound_manager.h"
#include "shell/stored_keys.h"

namespace game::flow {

void OpenThroughLoading(const std::string& scene) {
    // Stored first, because the loading scene takes its target from this key.
    keys::Scene.write(scene);
    Open(kLoading);
}

void Open(const std::string& scene) {
    engine::Engine::current().scenes().loadScene(scene);
}

void OpenAt(int buildIndex) {
    engine::Engine::current().scenes().loadScene(buildIndex);
}

void ReopenActive() {
    auto& scenes = engine::Engine::current().scenes();
    scenes.loadScene(scenes.activeSceneName());
}

void PlaySound(int index) {
    // Passing false lets the sound start even while another effect is playing.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySingleSound(index, false);
}

void SoftPulse() {
    if (engine::Services::exists())
        engine::Services::current().haptics().impactOccurred(engine::ImpactStyle::Soft);
}

}  // namespace game::flow
