#pragma once

#include <memory>
#include <string>

#include "app/command_line.h"

namespace engine {
class Engine;
}

namespace app {

class InputScript;

// Sets the game up from the command line and runs it: in a window, or
// headless on a simulated clock of 60 frames a second.
class GameRunner {
public:
    explicit GameRunner(Options options);
    ~GameRunner();

    // Returns the process exit status.
    int run();

private:
    bool prepareDataDir(std::string& error);
    bool setUp(std::string& error);
    int checkScenes();
    int dumpPrefs();
    int runHeadless();
    int runWindow();
    bool openFirstScene(std::string& error);
    bool takeScreenshot(const std::string& name);

    Options options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<InputScript> script_;
    class Output;
    std::unique_ptr<Output> output_;
    int shotCounter_ = 0;
};

}  // namespace app
