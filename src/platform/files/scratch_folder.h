#pragma once

#include <filesystem>
#include <string>

namespace engine {

// This run's private folder for copies the renderer needs as files (picked
// and filtered pictures): made fresh inside the data directory with owner-only
// rights, under a name nobody can guess or plant beforehand, and removed with
// everything in it when the run ends. Folders left by runs that were killed
// are removed when the next run starts.
class ScratchFolder {
  public:
    // Makes the folder under <dataDir>/scratch; empty path() when it could not.
    explicit ScratchFolder(const std::filesystem::path& dataDir);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder the app made (the most recently created), or null.
    static ScratchFolder* current();

    const std::filesystem::path& path() const { return path_; }
    // A name for a new file in the folder, not used before in this run;
    // empty when there is no folder.
    std::filesystem::path newFile(const std::string& stem, const std::string& extension);

  private:
    void removeLeftovers(const std::filesystem::path& parent) const;

    std::filesystem::path path_;
    long long made_ = 0;
    ScratchFolder* previous_ = nullptr;
};

}  // namespace engine
