#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scheduler.h"
#include "platform/core/screen_size.h"
#include "platform/core/time.h"

namespace engine {

class TweenManager;
class PhysicsWorld;
class EventSystem;
class Store;
class AudioDevice;

// Network reachability as the game sees it.
class Network {
  public:
    bool reachable() const { return reachable_; }
    void setReachable(bool on) { reachable_ = on; }

  private:
    bool reachable_ = true;
};

// Application-level requests the game makes of its host.
class Application {
  public:
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void openUrl(const std::string& url);
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string id) { identifier_ = std::move(id); }
    // Foreground/background notifications from the window or a script.
    void setForeground(bool on);
    bool foreground() const { return foreground_; }
    void onFocusChanged(std::function<void(bool)> fn) { focusObservers_.push_back(std::move(fn)); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    // The back key (Escape, a phone's back button). Handlers are asked from
    // the highest priority down until one takes the press; the id a handler
    // gets removes it again.
    using BackHandler = std::function<bool()>;
    int addBackHandler(int priority, BackHandler fn);
    void removeBackHandler(int id);
    bool requestBack();
    // Seconds of no input before the screen dims; -1 never dims.
    void setSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
    int sleepTimeout() const { return sleepTimeout_; }

  private:
    bool quitRequested_ = false;
    bool foreground_ = true;
    int sleepTimeout_ = -2;  // the system's own setting
    std::string identifier_ = "com.beautyatelier.game";
    std::vector<std::string> openedUrls_;
    std::vector<std::function<void(bool)>> focusObservers_;
    struct Back {
        int id;
        int priority;
        BackHandler fn;
    };
    std::vector<Back> backHandlers_;
    int nextBackId_ = 1;
};

struct EngineOptions {
    std::filesystem::path dataDir;  // empty: no store file, no log file
    uint64_t seed = 1;
    bool echoLog = true;
    Log::Level echoLevel = Log::Level::Info;  // the lowest level echoed to the console
    bool silentAudio = true;
    // Opens the store on a worker thread while the caller goes on (the
    // window opens meanwhile); the first use of the store waits for it.
    bool openStoreInBackground = false;
    // The picture's size until a frame output attaches and sets its own.
    ScreenSize screen;
};

// Owns every engine subsystem and runs frames in the documented order:
// posted work, pointer events, physics steps, Start, Update, timed sequences
// and delayed calls, tweens, end-of-frame destroys, scene change, render,
// end-of-frame waits, store commit.
class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the game code talks to (the most recently created one).
    static Engine& current();
    static bool exists();

    void frame(double realDelta);

    // Real seconds from now until the engine next has work that may change
    // what the game shows: 0 when something moves every frame (a tween, a
    // held pointer, a behaviour that updates every frame, work posted or a
    // scene change waiting), the time left for the nearest timer, delay or
    // timed sequence step, infinity when only input can change anything.
    // A window asks after each frame and may sleep that long.
    double secondsUntilDue();

    Clock& clock() { return clock_; }
    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return *tweens_; }
    PhysicsWorld& physics() { return *physics_; }
    EventSystem& input() { return *input_; }
    Store& store();
    AudioDevice& audio() { return *audio_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    Network& network() { return network_; }
    Application& app() { return app_; }
    // The size of the picture this engine draws (canvases scale to it).
    ScreenSize& screen() { return screen_; }
    const ScreenSize& screen() const { return screen_; }
    const EngineOptions& options() const { return options_; }

    // Per-frame work of the service stand-ins (ads, consent, analytics), run
    // right after posted work; what they post lands in the next frame.
    int addFrameHook(std::function<void()> fn);
    void removeFrameHook(int id);

    // The renderer hooks in here; null in runs that draw nothing.
    void setRenderHook(std::function<void()> fn) { render_ = std::move(fn); }
    // Destroys queued by GameObject::destroy run here at the end of the frame.
    void queueDestroy(class Object& target);
    // Behaviours enabled for the first time get Start before their first Update.
    void queueStart(class Behaviour& b);

  private:
    void runFixedSteps();
    void runStarts();
    void runUpdates();
    void flushDestroys();
    const std::vector<Ref<Behaviour>>& liveBehaviours();

    EngineOptions options_;
    Log log_;
    Clock clock_;
    Random random_;
    MainThreadQueue mainThread_;
    Network network_;
    Application app_;
    ScreenSize screen_;
    Scheduler scheduler_;
    SceneManager scenes_;
    std::unique_ptr<Store> store_;
    std::future<std::unique_ptr<Store>> openingStore_;  // until the first use
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<EventSystem> input_;
    std::unique_ptr<AudioDevice> audio_;
    std::function<void()> render_;
    // Held by pointer: a frame runs a snapshot, so a hook removed by another
    // still runs this frame, and taking the snapshot allocates nothing.
    std::vector<std::pair<int, std::shared_ptr<std::function<void()>>>> frameHooks_;
    std::vector<std::shared_ptr<std::function<void()>>> hooksRunning_;
    std::vector<Ref<Behaviour>> live_;  // this pass's behaviours, storage kept
    int nextFrameHook_ = 0;
    std::vector<std::shared_ptr<struct ObjectCell>> destroyQueue_;
    std::vector<Ref<Behaviour>> startQueue_;
    double fixedAccumulator_ = 0.0;
    Engine* previous_ = nullptr;
};

// Shorthand for the platform log of the current engine.
Log& log();

}  // namespace engine
