#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Everything the command line can set. Testers and tools rely on these
// names; they change only together with the README.
struct Options {
    bool headless = false;
    std::filesystem::path script;          // --script FILE
    std::filesystem::path record;          // --record FILE
    std::filesystem::path shots;           // --shots DIR
    std::string scene;                     // --scene NAME
    std::filesystem::path dataDir;         // --data-dir DIR
    uint64_t seed = 1;                     // --seed N
    std::string ads = "fill";              // --ads PROFILE|FILE
    std::string consent = "not-required";  // --consent PROFILE
    bool offline = false;                  // --offline
    bool verbose = false;                  // --verbose: the whole log on the console
    double maxSeconds = 0;                 // --max-seconds N (0: no limit)
    int width = 540;                       // --width (headless frame size)
    int height = 960;                      // --height
    bool checkScenes = false;              // --check-scenes
    bool dumpPrefs = false;                // --dump-prefs
    std::filesystem::path assets;          // --assets DIR (default: the built-in asset folder)
    std::string permissions = "grant";     // --permissions grant|refuse
    std::filesystem::path gallery;  // --gallery DIR (default: gallery/ in the data directory)
    std::filesystem::path pick;     // --pick FILE: the picture the gallery picker answers with
    std::vector<long> killSweep;    // --kill-sweep FIRST LAST (frames; headless only)
    bool startUpTimes = false;      // --startup-times
};

// The outcome of parsing: options to run with, or an exit code and the text
// to print (help, or one clear error).
struct ParseResult {
    std::optional<Options> options;
    int exitCode = 0;
    std::string message;
};

ParseResult parseCommandLine(int argc, const char* const* argv);

// "Beauty Atelier <version>", the version of the CMake project.
std::string version();

// $XDG_DATA_HOME/beauty-atelier, falling back to ~/.local/share/beauty-atelier.
std::filesystem::path defaultDataDir();

}  // namespace app
