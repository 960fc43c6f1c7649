#include "app/game_runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <thread>

#include "app/frame_output.h"
#include "app/input_recorder.h"
#include "app/input_script.h"
#include "app/install_paths.h"
#include "app/kill_sweep.h"
#include "app/window_size_memory.h"
#include "monetisation/consent_management_system.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/start_up_marks.h"
#include "platform/data/assets.h"
#include "platform/data/scene_loader.h"
#include "platform/files/private_files.h"
#include "platform/files/scratch_folder.h"
#include "platform/input/event_system.h"
#include "platform/render/screen_capture.h"
#include "platform/scratch/filter_worker.h"
#include "platform/services/gallery_service.h"
#include "platform/services/permission_service.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "platform/ui/canvas.h"

namespace app {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A window frame that took longer (a drag of the window, a debugger) counts as this.
constexpr double kLongestWindowFrame = 0.1;
// The longest a window with nothing to show sleeps before running a frame
// anyway: the service stand-ins' timers and a picture size finished by the
// raster worker are not in the engine's answer to when it is next due.
constexpr double kLongestIdleSleep = 0.1;
// Without a script, a headless run ends after this much game-clock time.
constexpr double kUnscriptedSeconds = 60.0;

int failWith(const std::string& message, int status = 2) {
    std::cerr << "atelier: " << message << "\n";
    return status;
}

std::filesystem::path assetDir(const Options& o) {
    return o.assets.empty() ? engine::Assets::instance().assetDir() : o.assets;
}

std::string sceneList(const std::vector<engine::SceneEntry>& entries) {
    std::string out;
    for (auto& e : entries) out += (out.empty() ? "" : ", ") + e.name;
    return out;
}

}  // namespace

GameRunner::GameRunner(Options options) : options_(std::move(options)) {}

GameRunner::~GameRunner() {
    // The recorder and the services go before the engine they observe.
    if (engine_) engine_->input().setRawInputObserver(nullptr);
    output_.reset();
    killSweep_.reset();
    recorder_.reset();
    script_.reset();
    gallery_.reset();
    permissions_.reset();
    services_.reset();
    engine_.reset();
    scratch_.reset();
}

int GameRunner::run() {
    std::string error;
    engine::Assets& assets = engine::Assets::instance();
    if (auto installed = installedDataBeside(runningExecutable()))
        assets.setRoots(installed->assets, installed->sounds);
    if (!options_.assets.empty()) assets.setRoots(options_.assets, assets.soundDir());
    if (options_.checkScenes) return checkScenes();
    engine::StartUpMarks::setPrinting(options_.startUpTimes);
    if (!prepareDataDir(error)) return failWith(error);
    if (options_.dumpPrefs) return dumpPrefs();
    if (!loadScript(error) || !prepareShotsDir(error)) return failWith(error);
    if (!options_.headless && !FrameOutput::displayAvailable() && !std::getenv("SDL_VIDEODRIVER"))
        return failWith(
            "no display to open the window on (DISPLAY is not set); run with --headless");
    if (!setUp(error) || !startRecording(error) || !openFirstScene(error)) return failWith(error);
#ifdef __EMSCRIPTEN__
    if (!options_.headless) return runInBrowser();
#endif
    return options_.headless ? runHeadless() : runWindow();
}

// The console shows warnings and errors; the whole log is in atelier.log.
engine::Log::Level GameRunner::consoleLevel() const {
    return options_.verbose ? engine::Log::Level::Info : engine::Log::Level::Warning;
}

bool GameRunner::prepareDataDir(std::string& error) {
    engine::StartUpMarks::Step step("data-dir");
    const std::filesystem::path& dir = options_.dataDir;
    // Saves, log, analytics and photos are the player's own: nobody else may read them.
    engine::keepNewFilesPrivate();
    if (!engine::makePrivateFolder(dir, error)) {
        error = "cannot create the data directory " + dir.string() + ": " + error;
        return false;
    }
    std::error_code ec;
    // Creating is not enough: a read-only folder would lose the player's progress.
    const auto probe = dir / ".write-probe";
    bool written = false;
    {
        std::ofstream out(probe, std::ios::trunc);
        written = out && (out << "ok") && (out.flush(), out.good());
    }
    std::filesystem::remove(probe, ec);
    if (!written) {
        error = "cannot write to the data directory " + dir.string();
        return false;
    }
    return true;
}

bool GameRunner::prepareShotsDir(std::string& error) {
    if (options_.shots.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(options_.shots, ec);
    if (ec || !std::filesystem::is_directory(options_.shots)) {
        error = "cannot create the screenshot folder " + options_.shots.string() +
                (ec ? ": " + ec.message() : "");
        return false;
    }
    return true;
}

bool GameRunner::loadScript(std::string& error) {
    if (options_.script.empty()) return true;
    auto script = InputScript::load(options_.script, error);
    if (!script) return false;
    script_ = std::make_unique<InputScript>(std::move(*script));
    script_->setHooks({[this](const std::string& name) { return takeScreenshot(name); },
                       options_.shots.empty() ? options_.dataDir : options_.shots});
    return true;
}

void GameRunner::setUpPhotoServices() {
    permissions_ = std::make_unique<engine::PermissionService>();
    engine::PermissionService::Policy policy = engine::PermissionService::Policy::Grant;
    engine::PermissionService::parsePolicy(options_.permissions, policy);
    permissions_->setPolicy(policy);
    scratch_ = std::make_unique<engine::ScratchFolder>(options_.dataDir);
    gallery_ = std::make_unique<engine::GalleryService>();
    // In the window a photo is written while play goes on; headless runs wait
    // for it so they repeat exactly.
    gallery_->setWaitForSaves(options_.headless);
    // Likewise a selfie look is made while the window goes on drawing.
    engine::FilterWorker::instance().setInBackground(!options_.headless);
    if (!options_.gallery.empty()) gallery_->setRoot(options_.gallery);
    // --pick answers for the player; otherwise the picker over the album asks,
    // and a script taps a picture in it as a player would.
    if (!options_.pick.empty())
        gallery_->setNextPick(options_.pick);
    else
        gallery_->setInteractivePicker(engine::GalleryService::scenePicker(),
                                       engine::GalleryService::scenePickerAhead());
}

bool GameRunner::setUp(std::string& error) {
    engine::EngineOptions eo;
    eo.screen = {options_.width, options_.height};
    eo.dataDir = options_.dataDir;
    eo.seed = options_.seed;
    eo.silentAudio = options_.headless;
    eo.echoLevel = consoleLevel();
#ifndef __EMSCRIPTEN__
    // The store opens while the window does; the first scene reads it. (The
    // browser build has no threads.)
    eo.openStoreInBackground = !options_.headless;
#endif
    engine_ = std::make_unique<engine::Engine>(eo);
    return setUpServices(error) && openOutput(error) && readBuildList(error);
}

bool GameRunner::setUpServices(std::string& error) {
    engine::StartUpMarks::Step step("services");
    services_ = std::make_unique<engine::Services>(*engine_);
    engine::ServicesSettings settings;
    settings.ads = options_.ads;
    settings.consent = options_.consent;
    settings.offline = options_.offline;
    settings.dataDir = options_.dataDir;
    // A player closes ads and answers the consent form; under an input script
    // the stand-ins answer for themselves, so a script plays the same in the
    // window as headless.
    settings.interactive = !options_.headless && options_.script.empty();
    if (!services_->configure(settings, error)) return false;
    setUpPhotoServices();
    if (!options_.killSweep.empty())
        killSweep_ = std::make_unique<KillSweep>(options_.killSweep[0], options_.killSweep[1],
                                                 options_.dataDir / "kill-sweep");
    return true;
}

bool GameRunner::openOutput(std::string& error) {
    glm::ivec2 size{options_.width, options_.height};
    if (!options_.headless)
        if (auto remembered = WindowSizeMemory(options_.dataDir).load()) size = *remembered;
    output_ = std::make_unique<FrameOutput>(options_.headless, size.x, size.y);
    if (!output_->ready()) {
        error = (options_.headless ? "cannot draw frames: " : "cannot open the window: ") +
                output_->error();
        return false;
    }
    return true;
}

bool GameRunner::readBuildList(std::string& error) {
    engine::StartUpMarks::Step step("build-list");
    const auto buildFile = assetDir(options_) / "scenes" / "build.json";
    auto entries = engine::SceneLoader::readBuildList(buildFile, &error);
    if (entries.empty()) {
        if (error.empty()) error = buildFile.string() + ": the build list names no scene";
        return false;
    }
    engine_->scenes().setBuildList(std::move(entries));
    // The scene manager opens an unreadable scene empty and goes on; the
    // first one, though, ends the run before it starts.
    engine_->scenes().setLoader([this, load = engine::SceneLoader::managerLoader()](
                                    engine::Scene& scene, const engine::SceneEntry& entry) {
        const bool readable = load(scene, entry);
        if (!readable) unreadableScene_ = entry.name;
        return readable;
    });
    return true;
}

bool GameRunner::startRecording(std::string& error) {
    if (options_.record.empty()) return true;
    recorder_ = std::make_unique<InputRecorder>();
    std::string header = "recorded by atelier; replay with: atelier --headless";
    if (!options_.scene.empty()) header += " --scene " + options_.scene;
    header += " --seed " + std::to_string(options_.seed) + " --width " +
              std::to_string(engine::Screen::width()) + " --height " +
              std::to_string(engine::Screen::height()) + " --script " +
              options_.record.filename().string();
    if (!recorder_->open(options_.record, header, error)) return false;
    engine_->input().setRawInputObserver(
        [this](engine::EventSystem::RawInput kind, int, glm::vec2 at) {
            using K = engine::EventSystem::RawInput;
            const char* name = kind == K::Down ? "press" : kind == K::Up ? "release" : "move";
            recorder_->pointer(name, at, framesRun_);
        });
    // The engine keeps its observers for its whole life; the recorder goes first.
    engine_->app().onFocusChanged([this](bool foreground) {
        if (recorder_) recorder_->focus(foreground, framesRun_);
    });
    return true;
}

bool GameRunner::openFirstScene(std::string& error) {
    engine::StartUpMarks::Step step("first-scene");
    engine::SceneManager& scenes = engine_->scenes();
    int index = 0;
    if (!options_.scene.empty()) {
        auto found = scenes.buildIndexOf(options_.scene);
        if (!found) {
            error = "no scene named \"" + options_.scene + "\" in the build list (" +
                    sceneList(scenes.buildList()) + ")";
            return false;
        }
        index = *found;
    }
    if (index != 0 && !passStartUpScene(error)) return false;
    return openScene(index, error);
}

bool GameRunner::openScene(int index, std::string& error) {
    engine::SceneManager& scenes = engine_->scenes();
    unreadableScene_.clear();
    if (!scenes.openNow(index) || !unreadableScene_.empty()) {
        const auto& entry = scenes.buildList()[static_cast<size_t>(index)];
        error = "the scene \"" + entry.name + "\" could not be read from " + entry.file.string();
        return false;
    }
    return true;
}

// A player who reached a later scene came through the start-up scene: its
// survivors (ads, sound, coins) are created and kept, and its gate's consent
// answer is gathered, but its scene change is left out.
bool GameRunner::passStartUpScene(std::string& error) {
    if (!openScene(0, error)) return false;
    bool gated = false;
    engine_->scenes().activeScene().forEachObject([&](engine::GameObject& o) {
        gated |= o.getComponent<game::ConsentManagementSystem>() != nullptr;
    });
    if (gated) game::ConsentManagementSystem::GatherConsent([] {});
    return true;
}

int GameRunner::checkScenes() {
    engine::EngineOptions eo;
    eo.echoLog = false;  // the errors are printed below, once each
    engine_ = std::make_unique<engine::Engine>(eo);
    std::string error;
    const auto buildFile = assetDir(options_) / "scenes" / "build.json";
    auto entries = engine::SceneLoader::readBuildList(buildFile, &error);
    if (!error.empty()) return failWith(error);
    const auto errors = engine::SceneLoader::checkAll(entries);
    for (auto& e : errors) std::cout << e << "\n";
    std::cout << entries.size() << " scenes checked, " << errors.size()
              << (errors.size() == 1 ? " error" : " errors") << "\n";
    return errors.empty() ? 0 : 1;
}

int GameRunner::dumpPrefs() {
    engine::EngineOptions eo;
    eo.dataDir = options_.dataDir;
    eo.echoLevel = consoleLevel();
    engine_ = std::make_unique<engine::Engine>(eo);
    std::cout << engine_->store().dump().dump(2) << "\n";
    return 0;
}

bool GameRunner::frame(double dt) {
    if (killSweep_) killSweep_->beforeFrame(framesRun_, engine_->store());
    if (script_) {
        script_->step(dt);
        if (script_->failed() || script_->quitRequested()) return false;
        // The last input still gets its frame; then the run is over.
        if (script_->finished() && !script_->inputPending()) return false;
    }
    engine_->frame(dt);
    ++framesRun_;
    secondsRun_ += dt;
    return !engine_->app().quitRequested();
}

int GameRunner::runHeadless() {
    double limit = options_.maxSeconds > 0 ? options_.maxSeconds
                   : script_               ? std::numeric_limits<double>::infinity()
                                           : kUnscriptedSeconds;
    while (secondsRun_ < limit - 1e-9 && frame(kFrameSeconds)) {
    }
    if (killSweep_) killSweep_->runEnded();
    // Frame numbers, as a kill sweep counts them.
    engine_->log().info("Headless run: " + std::to_string(framesRun_) + " frames");
    return finish();
}

int GameRunner::runWindow() {
    using Clock = std::chrono::steady_clock;
    const auto frameTime =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    // A recording advances in whole 1/60 s frames so that it replays exactly,
    // and a script plays on the same frames as headless, however fast the
    // machine draws.
    const bool wholeFrames = recorder_ != nullptr || script_ != nullptr;
    // A player's game holds still in the background, as an app on a phone
    // does; a script's background action only sends the notification.
    const bool pauseInBackground = script_ == nullptr;
    bool paused = false;
    auto last = Clock::now();
    double owed = 0;
    double slept = 0;  // the last idle sleep, which the clock must not lose
    bool running = true;
    while (running && output_->pollEvents()) {
        const auto now = Clock::now();
        const double dt = std::min(std::chrono::duration<double>(now - last).count(),
                                   kLongestWindowFrame + slept);
        last = now;
        slept = 0;
        const bool background = pauseInBackground && !engine_->app().foreground();
        if (background != paused) {
            paused = background;
            engine_->audio().setPaused(paused);
        }
        if (paused) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        if (wholeFrames) {
            owed += dt;
            while (running && owed >= kFrameSeconds - 1e-9) {
                running = frame(kFrameSeconds);
                owed -= kFrameSeconds;
            }
        } else {
            running = frame(dt);
        }
        output_->present();
        const double idle = idleSeconds();
        if (idle > kFrameSeconds) {
            const auto sleepStart = Clock::now();
            output_->waitForEvent(idle - std::chrono::duration<double>(sleepStart - now).count());
            slept = std::chrono::duration<double>(Clock::now() - sleepStart).count();
        } else {
            std::this_thread::sleep_until(now + frameTime);
        }
    }
    return finish();
}

// How long the window may sleep after a frame: until the engine's next
// timer, tween, sequence or ambient step is due (input wakes it at once),
// never more than kLongestIdleSleep.
double GameRunner::idleSeconds() {
    if (engine::ScreenCapture::instance().hasPendingRequests()) return 0.0;
    return std::min(engine_->secondsUntilDue(), kLongestIdleSleep);
}

int GameRunner::finish() {
    if (recorder_) recorder_->finish(framesRun_);
    if (output_ && !options_.headless)
        WindowSizeMemory(options_.dataDir).save(output_->windowSize());
    if (!options_.shots.empty() && !takeScreenshot("last"))
        engine_->log().warning("The last screenshot could not be written");
    if (script_ && script_->failed()) return failWith(script_->error(), 1);
    return 0;
}

bool GameRunner::takeScreenshot(const std::string& name) {
    if (options_.shots.empty() || !output_) return true;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%03d-", ++shotCounter_);
    return output_->savePng(options_.shots / (prefix + name + ".png"));
}

}  // namespace app
