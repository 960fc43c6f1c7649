#pragma once

// The small steps every screen of the game shares: opening scenes (directly or
// through the loading scene), the click and reward sounds, the soft haptic
// pulse. Screens call these rather than repeating the steps.

#include <string>

namespace game::flow {

// Scene names the game's code opens.
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kGamePlay = "GamePlay";
inline constexpr const char* kChatScene = "ChatScene";
inline constexpr const char* kChatScene1 = "ChatScene1";
inline constexpr const char* kBonusLevel = "BonusLevel";
inline constexpr const char* kCustomerService = "CustomerService";

// Writes `scene` under "Scene", then opens "Loading", which opens it after its bar.
void OpenThroughLoading(const std::string& scene);
// Opens `scene` directly (at the end of this frame).
void Open(const std::string& scene);
// Opens the scene at a build position directly.
void OpenAt(int buildIndex);
// Reopens the active scene by its own name.
void ReopenActive();

// Sound `index` of the sound manager's first clip list (0 click, 4 success,
// 7 reward, 12 failure); silent when there is no sound manager yet.
void PlaySound(int index);
inline void Click() {
    PlaySound(0);
}
// One soft-impact haptic pulse, without a plain-vibration fallback.
void SoftPulse();

}  // namespace game::flow
