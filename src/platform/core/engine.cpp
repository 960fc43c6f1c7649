/*
 * Runs the game one frame at a time and holds the subsystems that a frame passes through. An
 * engine makes itself the current one while it is being built, and free functions such as log()
 * reach it through that pointer, so an engine must exist before they are called. Behaviours
 * waiting for Start and objects waiting to be destroyed come in through queues that frame()
 * empties at set points, so a destroy requested during Update takes effect after that pass is
 * over. Application stands beside this and passes back presses and focus changes to registered
 * callbacks.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/audio_device.h"
#include "platform/core/game_object.h"
#include "platform/core/life_cycle.h"
#include "platform/core/start_up_marks.h"
#include "platform/core/transform.h"
#include "platform/input/event_system.h"
#include "platform/physics/physics_world.h"
#include "platform/store/store.h"
#include "platform/tween/tween_manager.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

void Application::openUrl(const std::string& url) {
    openedUrls_.push_back(url);
    log().info("Open URL: " + url);
}

int Application::addBackHandler(int priority, BackHandler fn) {
    const int id = nextBackId_++;
    backHandlers_.push_back({id, priority, std::move(fn)});
    return id;
}

void Application::removeBackHandler(int id) {
    std::erase_if(backHandlers_, [id](const Back& b) { return b.id == id; });
}

bool Application::requestBack() {
    // A copy: a handler may open or close panels, adding or removing handlers.
    auto handlers = backHandlers_;
    // The sort is stable, so equal priorities keep the order they were added in: handlers added
    // with 5, 10, 5 are asked second, first, third.
    std::stable_sort(handlers.begin(), handlers.end(),
                     [](const Back& a, const Back& b) { return a.priority > b.priority; });
    for (auto& h : handlers)
        if (h.fn && h.fn()) return true;
    return false;
}

void Application::setForeground(bool on) {
    if (foreground_ == on) return;
    foreground_ = on;
    const auto observers = focusObservers_;
    for (auto& fn : observers) fn(on);
}

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), random_(options_.seed), screen_(options_.screen) {
    // Engines nest: the destructor puts this one back, so they must be destroyed in the reverse
    // order of their creation.
    previous_ = g_current;
    g_current = this;
    log_.setEcho(options_.echoLog);
    log_.setEchoLevel(options_.echoLevel);
    std::filesystem::path storeFile;
    if (!options_.dataDir.empty()) {
        log_.openFile(options_.dataDir / "atelier.log");
        storeFile = options_.dataDir / "prefs.sqlite3";
    }
    // The path is copied because the worker may still run after this constructor returns. The log
    // can be a reference: log_ is declared before openingStore_, so it is destroyed later, and the
    // future of an async launch waits for its worker when destroyed.
    auto openStore = [storeFile, &log = log_] {
        StartUpMarks::Step step("store");
        return std::make_unique<Store>(storeFile, log);
    };
    // The worker is the store's only user until the main thread takes it over.
    if (options_.openStoreInBackground)
        openingStore_ = std::async(std::launch::async, openStore);
    else
        store_ = openStore();
    tweens_ = std::make_unique<TweenManager>();
    physics_ = std::make_unique<PhysicsWorld>();
    input_ = std::make_unique<EventSystem>();
    StartUpMarks::Step step("audio");
    audio_ = std::make_unique<AudioDevice>(options_.silentAudio);
}

Engine::~Engine() {
    // Scenes go first, while current() and the subsystems still work for code that runs as objects
    // die. The commit then takes in what that code stored; store() waits here if a background
    // opening was never used.
    scenes_.clear();
    store().commitFrame();
    g_current = previous_;
}

Store& Engine::store() {
    if (!store_) store_ = openingStore_.get();
    return *store_;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::exists() {
    return g_current != nullptr;
}

Log& log() {
    return Engine::current().log();
}

void Engine::queueDestroy(Object& target) {
    destroyQueue_.push_back(target.cell());
}

void Engine::queueStart(Behaviour& b) {
    startQueue_.emplace_back(&b);
}

int Engine::addFrameHook(std::function<void()> fn) {
    frameHooks_.emplace_back(++nextFrameHook_,
                             std::make_shared<std::function<void()>>(std::move(fn)));
    return nextFrameHook_;
}

void Engine::removeFrameHook(int id) {
    std::erase_if(frameHooks_, [id](const auto& hook) { return hook.first == id; });
}

void Engine::frame(double realDelta) {
    clock_.beginFrame(realDelta);
    mainThread_.drain();
    hooksRunning_.clear();
    for (auto& hook : frameHooks_) hooksRunning_.push_back(hook.second);
    for (auto& hook : hooksRunning_) (*hook)();
    hooksRunning_.clear();
    input_->processQueued(scenes_);
    runFixedSteps();
    runStarts();
    runUpdates();
    scheduler_.update(clock_.frameCount(), clock_.deltaTime(), clock_.unscaledDeltaTime());
    tweens_->update(clock_.deltaTime(), clock_.unscaledDeltaTime());
    flushDestroys();
    scenes_.applyPendingChange();
    audio_->update(clock_.unscaledDeltaTime());
    if (render_) render_();
    scheduler_.endOfFrame();
    // The second flush takes destroys queued since the first one, such as those from a timed
    // sequence resumed at the end of the frame, so they do not wait for the next frame.
    flushDestroys();
    store().commitFrame();
}

double Engine::secondsUntilDue() {
    if (!startQueue_.empty() || !destroyQueue_.empty() || scenes_.changePending() ||
        mainThread_.hasPending() || input_->hasQueuedInput() || input_->isPointerDown() ||
        physics_->contactCount() > 0)
        return 0.0;
    for (const Ref<Behaviour>& b : liveBehaviours())
        if (b->updatesEveryFrame()) return 0.0;
    const double timeScale = clock_.timeScale();
    return std::min(scheduler_.secondsUntilDue(timeScale), tweens_->secondsUntilDue(timeScale));
}

// The started, enabled behaviours of every live scene, in a vector kept
// from call to call (the steady frame allocates nothing for it).
namespace {
void collectLive(const Transform& t, std::vector<Ref<Behaviour>>& out) {
    for (auto& c : t.gameObject().components())
        if (auto* b = c->asBehaviour())
            if (b->started() && b->isActiveAndEnabled()) out.emplace_back(b);
    for (const Transform* child : t.children()) collectLive(*child, out);
}
}  // namespace

// The result is the shared live_ vector, refilled by each call, so a caller must finish its walk
// before anything asks again. Entries are Refs because a behaviour may be destroyed during the
// walk; callers that run game code check each one again.
const std::vector<Ref<Behaviour>>& Engine::liveBehaviours() {
    live_.clear();
    for (Scene* scene : scenes_.scenes())
        for (const Transform* root : scene->roots()) collectLive(*root, live_);
    return live_;
}

void Engine::runFixedSteps() {
    fixedAccumulator_ += clock_.deltaTime();
    // Game time is paid out in whole steps and the rest is kept: 2.5 steps' worth runs two and
    // leaves half a step for later frames. The small tolerance lets a sum that falls just short
    // through rounding still count as a full step.
    while (fixedAccumulator_ >= Clock::kFixedStep - 1e-9) {
        fixedAccumulator_ -= Clock::kFixedStep;
        for (auto& ref : liveBehaviours())
            if (ref && ref->isActiveAndEnabled()) ref->FixedUpdate();
        physics_->step(scenes_);
    }
}

void Engine::runStarts() {
    // Start may enable further behaviours; they start in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        // Indexing and a copied pointer are needed because Start may append to the queue, and
        // growth would invalidate iterators and references into it.
        Behaviour* b = startQueue_[i].get();
        if (!b) continue;
        b->startQueued_ = false;
        if (b->started_ || b->destroyed_ || !b->isActiveAndEnabled()) continue;
        // A later copy of a singleton destroys itself in Awake: it never starts.
        if (b->gameObject().destroyPending()) continue;
        b->started_ = true;
        b->Start();
    }
    startQueue_.clear();
}

void Engine::runUpdates() {
    for (auto& ref : liveBehaviours())
        if (ref && ref->isActiveAndEnabled()) ref->Update();
}

void Engine::flushDestroys() {
    // Taking the queue out first lets destroy code queue more work without disturbing this loop;
    // such additions wait for the next flush. A target that is already gone, for instance with its
    // parent earlier in the list, shows up as a null object in its cell.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& cell : queue) {
        Object* target = cell->object;
        if (!target) continue;
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            go->destroyNow();
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            c->gameObject().removeComponent(*c);
        }
    }
}

}  // namespace engine
