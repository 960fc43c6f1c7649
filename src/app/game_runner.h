#pragma once

#include <memory>
#include <string>

#include "app/command_line.h"
#include "platform/core/log.h"

namespace engine {
class Engine;
class Services;
class GalleryService;
class ScratchFolder;
class PermissionService;
}  // namespace engine

namespace app {

class FrameOutput;
class InputRecorder;
class InputScript;
class KillSweep;

// Sets the game up from the command line and runs it: in a window, or
// headless on a simulated clock of 60 frames a second.
class GameRunner {
  public:
    explicit GameRunner(Options options);
    ~GameRunner();

    // Returns the process exit status; every failure prints one message
    // starting "atelier: " on standard error.
    int run();

  private:
    engine::Log::Level consoleLevel() const;
    bool prepareDataDir(std::string& error);
    bool prepareShotsDir(std::string& error);
    bool loadScript(std::string& error);
    bool setUp(std::string& error);
    bool setUpServices(std::string& error);
    bool openOutput(std::string& error);
    bool readBuildList(std::string& error);
    // The photo gallery and runtime permissions, as the command line sets them.
    void setUpPhotoServices();
    bool startRecording(std::string& error);
    bool openFirstScene(std::string& error);
    bool passStartUpScene(std::string& error);
    bool openScene(int index, std::string& error);
    int checkScenes();
    int dumpPrefs();
    int runHeadless();
    int runWindow();
    double idleSeconds();
    // The browser calls back once a display frame instead of a loop (browser_loop.cpp).
    int runInBrowser();
    void browserFrame();
    // One frame of `dt` seconds with the script's step before it; false once
    // the run should end.
    bool frame(double dt);
    int finish();
    bool takeScreenshot(const std::string& name);

    Options options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Services> services_;
    std::unique_ptr<engine::ScratchFolder> scratch_;  // outlives what shows its copies
    std::unique_ptr<engine::GalleryService> gallery_;
    std::unique_ptr<engine::PermissionService> permissions_;
    std::unique_ptr<InputScript> script_;
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<FrameOutput> output_;
    std::unique_ptr<KillSweep> killSweep_;
    std::string unreadableScene_;  // the last scene whose file could not be read
    int shotCounter_ = 0;
    long framesRun_ = 0;
    double secondsRun_ = 0;
};

}  // namespace app
