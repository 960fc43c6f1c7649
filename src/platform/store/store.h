#pragma once
// (being written) The persistent key-value store.
#include <filesystem>
namespace engine {
class Log;
class Store {
public:
    Store(const std::filesystem::path& file, Log& log);
    void commitFrame();
};
}  // namespace engine
