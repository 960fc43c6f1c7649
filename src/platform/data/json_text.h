#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Designer JSON (scene files, input-script lines) nests at most this deep.
// The committed scenes reach about 20 levels; everything that walks a value
// (the loader, error messages) recurses once per level, so a deeper file
// would overflow the stack instead of being reported.
inline constexpr int kMaxJsonDepth = 200;

// `text` parsed, or a discarded value and the reason ("malformed JSON",
// "too deeply nested (more than 200 levels)"); never throws.
nlohmann::json parseDesignerJson(std::string_view text, std::string* problem = nullptr);

}  // namespace engine
