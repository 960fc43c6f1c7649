#pragma once

namespace game {

// The load state of one ad slot.
enum class AdsStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

}  // namespace game
