#include "platform/store/store.h"
namespace engine {
Store::Store(const std::filesystem::path&, Log&) {}
void Store::commitFrame() {}
}  // namespace engine
