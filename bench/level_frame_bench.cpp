// Every frame of a level as the player sees it: the level's committed input
// script (played with its "# args:" line) replayed on the game clock, every
// frame updated and drawn on the headless software surface at 540 x 960, as
// the window draws them. Reports the frame time (mean, p95, p99, worst),
// allocations and minor page faults per frame, and every frame over a 60 Hz
// budget with what it spent the time on.
//
// Each script is then played again against an exact-size reference: every
// picture copy is swapped for a copy of the same pixels pre-scaled to the
// exact rectangle it lands on (made outside the timing), which is what a
// renderer that never scales on the fly would cost.
//
//   level_frame_bench [--spikes] [--lines FIRST-LAST] [--frames FILE.csv] [script.jsonl ...]
//
// Without scripts it plays every tests/scripts/*_level.jsonl. --lines lists
// every frame of those script lines, over budget or not (the frames around
// a tap, before and after a change). --frames writes every frame of the
// (last) script as a CSV line: frame, script line, update ms, draw ms,
// textures made, drawn area.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "platform/core/engine.h"
#include "platform/data/assets.h"
#include "platform/data/scene_loader.h"
#include "platform/files/scratch_folder.h"
#include "platform/render/headless_surface.h"
#include "platform/render/screen_capture.h"
#include "platform/render/sprite_cache.h"
#include "platform/scratch/filter_worker.h"
#include "platform/services/gallery_service.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"

// ---- Allocation counting: every malloc of the process, SDL's included ----

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}

namespace {
std::atomic<long> gAllocations{0};
bool gCounting = true;  // off while the reference makes its copies
}  // namespace

extern "C" void* malloc(size_t n) {
    if (gCounting) gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
extern "C" void* calloc(size_t n, size_t size) {
    if (gCounting) gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, size_t n) {
    if (gCounting) gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
extern "C" void free(void* p) {
    __libc_free(p);
}

// ---- Texture bookkeeping and the exact-size reference ----
//
// The renderer's texture calls are interposed here: every texture's pixels
// are kept (for the reference's copies) and its memory counted.

namespace {

struct TextureRecord {
    SDL_Surface* pixels = nullptr;  // a copy of what was uploaded (RGBA)
    size_t bytes = 0;
    std::map<std::pair<int, int>, SDL_Texture*> exact;  // reference copies by size
};

std::map<SDL_Texture*, TextureRecord>& textures() {
    static std::map<SDL_Texture*, TextureRecord> all;
    return all;
}
size_t gTextureBytes = 0, gPeakTextureBytes = 0;
long gTexturesMade = 0;
std::string gMadeSizes;         // "w x h" of this frame's new textures, the first few
double gPeakSpriteCacheMb = 0;  // the renderer's own figure, where it keeps one
bool gReference = false;
double gReferencePrepSeconds = 0;  // subtracted from the reference's frames

template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void track(SDL_Texture* t, int w, int h) {
    if (!t) return;
    TextureRecord& r = textures()[t];
    r.bytes = size_t(w) * h * 4;
    gTextureBytes += r.bytes;
    gPeakTextureBytes = std::max(gPeakTextureBytes, gTextureBytes);
    if (++gTexturesMade && gMadeSizes.size() < 60)
        gMadeSizes +=
            (gMadeSizes.empty() ? "" : ", ") + std::to_string(w) + "x" + std::to_string(h);
}

void keepPixels(SDL_Texture* t, SDL_Surface* from) {
    auto it = textures().find(t);
    if (it == textures().end() || !from) return;
    if (it->second.pixels) SDL_FreeSurface(it->second.pixels);
    it->second.pixels = SDL_ConvertSurfaceFormat(from, SDL_PIXELFORMAT_ARGB8888, 0);
    for (auto& [size, copy] : it->second.exact) SDL_DestroyTexture(copy);
    it->second.exact.clear();
}

// A rewrite of part of the texture: the kept pixels follow it.
void keepPart(SDL_Texture* t, SDL_Surface* part, SDL_Rect at) {
    auto it = textures().find(t);
    if (it == textures().end() || !it->second.pixels || !part) return;
    SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(part, nullptr, it->second.pixels, &at);
    for (auto& [size, copy] : it->second.exact) SDL_DestroyTexture(copy);
    it->second.exact.clear();
}

// The texture's pixels scaled once to exactly w x h, with its draw settings.
SDL_Texture* exactCopy(SDL_Renderer* target, SDL_Texture* t, int w, int h) {
    auto it = textures().find(t);
    if (it == textures().end() || !it->second.pixels || w < 1 || h < 1) return nullptr;
    SDL_Texture*& copy = it->second.exact[{w, h}];
    if (!copy) {
        const auto start = std::chrono::steady_clock::now();
        gCounting = false;
        SDL_Surface* src = it->second.pixels;
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, src->format->format);
        SDL_SoftStretchLinear(src, nullptr, scaled, nullptr);
        static auto create =
            real<SDL_Texture* (*)(SDL_Renderer*, SDL_Surface*)>("SDL_CreateTextureFromSurface");
        copy = create(target, scaled);
        SDL_FreeSurface(scaled);
        SDL_BlendMode mode;
        SDL_GetTextureBlendMode(t, &mode);
        SDL_SetTextureBlendMode(copy, mode);
        gCounting = true;
        gReferencePrepSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Uint8 r, g, b, a;
    SDL_GetTextureColorMod(t, &r, &g, &b);
    SDL_GetTextureAlphaMod(t, &a);
    SDL_SetTextureColorMod(copy, r, g, b);
    SDL_SetTextureAlphaMod(copy, a);
    return copy;
}

SDL_Rect whole(const SDL_FRect& f) {
    const int x0 = int(std::lround(f.x)), y0 = int(std::lround(f.y));
    return {x0, y0, int(std::lround(f.x + f.w)) - x0, int(std::lround(f.y + f.h)) - y0};
}

}  // namespace

extern "C" SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* r, SDL_Surface* s) {
    static auto next =
        real<SDL_Texture* (*)(SDL_Renderer*, SDL_Surface*)>("SDL_CreateTextureFromSurface");
    SDL_Texture* t = next(r, s);
    if (t && s) {
        track(t, s->w, s->h);
        if (gReference) keepPixels(t, s);
    }
    return t;
}

extern "C" SDL_Texture* SDL_CreateTexture(SDL_Renderer* r, Uint32 format, int access, int w,
                                          int h) {
    static auto next =
        real<SDL_Texture* (*)(SDL_Renderer*, Uint32, int, int, int)>("SDL_CreateTexture");
    SDL_Texture* t = next(r, format, access, w, h);
    track(t, w, h);
    return t;
}

extern "C" int SDL_UpdateTexture(SDL_Texture* t, const SDL_Rect* rect, const void* pixels,
                                 int pitch) {
    static auto next =
        real<int (*)(SDL_Texture*, const SDL_Rect*, const void*, int)>("SDL_UpdateTexture");
    const int result = next(t, rect, pixels, pitch);
    if (gReference) {
        Uint32 format;
        int w, h;
        SDL_QueryTexture(t, &format, nullptr, &w, &h);
        gCounting = false;
        if (rect) w = rect->w, h = rect->h;
        SDL_Surface* view =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), w, h, 32, pitch, format);
        if (rect)
            keepPart(t, view, *rect);
        else
            keepPixels(t, view);
        SDL_FreeSurface(view);
        gCounting = true;
    }
    return result;
}

extern "C" void SDL_DestroyTexture(SDL_Texture* t) {
    static auto next = real<void (*)(SDL_Texture*)>("SDL_DestroyTexture");
    if (auto it = textures().find(t); it != textures().end()) {
        gTextureBytes -= it->second.bytes;
        if (it->second.pixels) SDL_FreeSurface(it->second.pixels);
        for (auto& [size, copy] : it->second.exact) next(copy);
        textures().erase(it);
    }
    next(t);
}

extern "C" int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src,
                               const SDL_FRect* dst) {
    static auto next =
        real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*)>(
            "SDL_RenderCopyF");
    if (gReference && dst && !src) {
        const SDL_Rect at = whole(*dst);
        if (SDL_Texture* copy = exactCopy(r, t, at.w, at.h))
            return SDL_RenderCopy(r, copy, nullptr, &at);
    }
    return next(r, t, src, dst);
}

extern "C" int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src,
                                 const SDL_FRect* dst, double angle, const SDL_FPoint* centre,
                                 SDL_RendererFlip flip) {
    static auto next =
        real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                     const SDL_FPoint*, SDL_RendererFlip)>("SDL_RenderCopyExF");
    if (gReference && dst && !src) {
        const SDL_Rect at = whole(*dst);
        if (SDL_Texture* copy = exactCopy(r, t, at.w, at.h))
            return SDL_RenderCopyEx(r, copy, nullptr, &at, angle, nullptr, flip);
    }
    return next(r, t, src, dst, angle, centre, flip);
}

// ---- The replay ----

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr glm::ivec2 kScreen{540, 960};

struct FrameRecord {
    double updateMs = 0, drawMs = 0;
    long allocations = 0, drawAllocations = 0, minorFaults = 0, texturesMade = 0;
    bool sceneChange = false;
    int scriptLine = 0;  // the script's action under way as the frame began
    SDL_Rect drawnArea{0, 0, 0, 0};
    std::string scene;
    std::string madeSizes;
    double totalMs() const { return updateMs + drawMs; }
};

struct ScriptArgs {
    std::string scene;
    uint64_t seed = 1;
    std::string ads = "fill", consent = "not-required";
};

ScriptArgs argsOf(const std::filesystem::path& script) {
    ScriptArgs a;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("# args: ")) {
            std::istringstream words(line.substr(8));
            for (std::string w, v; words >> w;) {
                if (!(words >> v)) break;
                if (w == "--scene") a.scene = v;
                if (w == "--seed") a.seed = std::stoull(v);
                if (w == "--ads") a.ads = v;
                if (w == "--consent") a.consent = v;
            }
            break;
        }
    return a;
}

// The main thread's: the workers (art, looks, photos) fault in pages of
// their own while a frame runs, which is not the frame's doing.
long minorFaults() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_minflt;
}

// The window's renderer makes a scene's art as it loads; the headless one
// (which draws only for screenshots) does not. The window makes selfie looks
// on the filter worker; headless runs make them in the frame of the tap.
// This replay is the window's.
template <class R>
void drawLikeTheWindow(R& renderer) {
    if constexpr (requires { renderer.setDrawsEveryFrame(true); })
        renderer.setDrawsEveryFrame(true);
    engine::FilterWorker::instance().setInBackground(true);
}

template <class R>
double spriteMegabytes(R& renderer) {
    if constexpr (requires { renderer.sprites().memoryBytes(); })
        return double(renderer.sprites().memoryBytes()) / 1e6;
    return 0;
}

// One play of the script, every frame timed. Empty with `error` set when the
// script cannot be played.
std::vector<FrameRecord> play(const std::filesystem::path& file, std::string& error) {
    const ScriptArgs args = argsOf(file);
    engine::Screen::setSize(kScreen.x, kScreen.y);
    engine::EngineOptions options;
    options.seed = args.seed;
    options.echoLog = false;
    options.screen = {kScreen.x, kScreen.y};
    engine::Engine engine(options);
    engine::Services services(engine);
    engine::ServicesSettings settings;
    settings.ads = args.ads;
    settings.consent = args.consent;
    if (!services.configure(settings, error)) return {};
    // The album, its picker and the folder for the copies it shows, as the
    // game has them: the level scripts pick the photo they have just taken.
    // One folder per process: two benches side by side would empty each other's album.
    const auto photos = std::filesystem::temp_directory_path() /
                        ("atelier-frame-bench-photos-" + std::to_string(::getpid()));
    std::filesystem::remove_all(photos);
    engine::ScratchFolder scratch(photos);
    engine::GalleryService gallery;
    gallery.setRoot(photos / "gallery");
    gallery.setInteractivePicker(engine::GalleryService::scenePicker(),
                                 engine::GalleryService::scenePickerAhead());
    // The run waits for each photo to be written, so that a script's wait for
    // the saved note does not depend on how fast the bench runs; the wait is
    // left out of the frame, as the window writes the photo while play goes on.
    engine::HeadlessSurface surface(kScreen);
    drawLikeTheWindow(surface.renderer());
    auto& scenes = engine.scenes();
    scenes.setBuildList(engine::SceneLoader::readBuildList(engine::Assets::instance().assetDir() /
                                                           "scenes" / "build.json"));
    scenes.setLoader(engine::SceneLoader::managerLoader());
    const auto first = scenes.buildIndexOf(args.scene.empty() ? "Consent" : args.scene);
    if (!first || !scenes.openNow(*first)) {
        error = "cannot open the scene " + args.scene;
        return {};
    }
    auto script = app::InputScript::load(file, error);
    if (!script) return {};
    script->setHooks(
        {[](const std::string&) { return true; }, std::filesystem::temp_directory_path()});

    // The surface is the screen, as the window is in the game: photos read it.
    auto& capture = engine::ScreenCapture::instance();
    capture.setSource([&surface] { return surface.readPixels(); });
    struct Unregister {
        ~Unregister() { engine::ScreenCapture::instance().clearSource(); }
    } unregister;

    // Drawn in the engine's render step, as the window draws; the photos
    // and screenshots served after it are not counted as drawing.
    double drawMs = 0, captureMs = 0;
    long drawAllocations = 0;
    SDL_Rect drawnArea{0, 0, 0, 0};
    engine.setRenderHook([&] {
        const long allocs = gAllocations.load();
        const auto t0 = std::chrono::steady_clock::now();
        surface.draw(scenes);
        const auto t1 = std::chrono::steady_clock::now();
        drawAllocations = gAllocations.load() - allocs;
        capture.frameRendered();
        drawMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
        drawnArea = surface.renderer().lastDrawnArea();
        captureMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1)
                        .count();
    });

    std::vector<FrameRecord> frames;
    frames.reserve(1 << 16);
    surface.draw(scenes);  // the first scene's opening frame, as start-up draws it
    while (!script->failed() && !script->quitRequested() &&
           !(script->finished() && !script->inputPending())) {
        FrameRecord f;
        f.scriptLine = script->currentLine();
        const std::string before = scenes.activeSceneName();
        const long allocs = gAllocations.load(), faults = minorFaults(), made = gTexturesMade;
        const double prep = gReferencePrepSeconds;
        const double waited = gallery.secondsWaitedForSaves();
        drawMs = captureMs = 0;
        drawnArea = {0, 0, 0, 0};
        gMadeSizes.clear();
        const auto t0 = std::chrono::steady_clock::now();
        script->step(kFrame);
        engine.frame(kFrame);
        const double frameMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        f.drawMs = drawMs - (gReferencePrepSeconds - prep) * 1000.0;
        f.updateMs =
            frameMs - drawMs - captureMs - (gallery.secondsWaitedForSaves() - waited) * 1000.0;
        f.allocations = gAllocations.load() - allocs;
        f.drawAllocations = drawAllocations;
        f.minorFaults = minorFaults() - faults;
        f.texturesMade = gTexturesMade - made;
        gPeakSpriteCacheMb = std::max(gPeakSpriteCacheMb, spriteMegabytes(surface.renderer()));
        f.scene = scenes.activeSceneName();
        f.madeSizes = gMadeSizes;
        f.drawnArea = drawnArea;
        f.sceneChange = f.scene != before;
        frames.push_back(std::move(f));
        if (engine.app().quitRequested()) break;
    }
    if (script->failed()) error = script->error();
    return frames;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(std::ceil(p * double(v.size()))) - 1)];
}

struct Summary {
    double mean = 0, p95 = 0, p99 = 0, worst = 0;
    double allocsPerFrame = 0, faultsPerFrame = 0;  // every frame
    double steadyAllocs = 0, steadyFaults = 0;      // frames that made nothing new
    double steadyDrawAllocs = 0;
    long steadyFramesWithFaults = 0, steadyFrames = 0;
    std::vector<size_t> spikes;  // over budget, scene changes aside
    long sceneChanges = 0;
};

// A frame is steady when no scene changed around it and it made no texture.
bool steady(const std::vector<FrameRecord>& frames, size_t i) {
    for (size_t j = i > 0 ? i - 1 : 0; j <= i; ++j)
        if (frames[j].sceneChange) return false;
    return frames[i].texturesMade == 0;
}

Summary summarise(const std::vector<FrameRecord>& frames) {
    Summary s;
    std::vector<double> times;
    for (size_t i = 0; i < frames.size(); ++i) {
        const FrameRecord& f = frames[i];
        times.push_back(f.totalMs());
        s.mean += f.totalMs();
        s.allocsPerFrame += double(f.allocations);
        s.faultsPerFrame += double(f.minorFaults);
        if (f.sceneChange) ++s.sceneChanges;
        if (steady(frames, i)) {
            ++s.steadyFrames;
            s.steadyAllocs += double(f.allocations);
            s.steadyDrawAllocs += double(f.drawAllocations);
            s.steadyFaults += double(f.minorFaults);
            if (f.minorFaults > 0) ++s.steadyFramesWithFaults;
        }
        if (f.totalMs() > kBudgetMs && !f.sceneChange) s.spikes.push_back(i);
    }
    const double n = std::max<double>(1, double(frames.size()));
    s.mean /= n;
    s.allocsPerFrame /= n;
    s.faultsPerFrame /= n;
    s.steadyAllocs /= std::max<double>(1, double(s.steadyFrames));
    s.steadyDrawAllocs /= std::max<double>(1, double(s.steadyFrames));
    s.steadyFaults /= std::max<double>(1, double(s.steadyFrames));
    s.p95 = percentile(times, 0.95);
    s.p99 = percentile(times, 0.99);
    s.worst = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    return s;
}

std::string causeOf(const FrameRecord& f) {
    char buf[160];
    if (f.texturesMade > 0)
        std::snprintf(buf, sizeof buf, "%ld new texture%s made (%s)", f.texturesMade,
                      f.texturesMade == 1 ? "" : "s", f.madeSizes.c_str());
    else if (f.updateMs > f.drawMs)
        std::snprintf(buf, sizeof buf, "update");
    else
        std::snprintf(buf, sizeof buf, "draw (%d x %d at %d, %d)", f.drawnArea.w, f.drawnArea.h,
                      f.drawnArea.x, f.drawnArea.y);
    return buf;
}

struct Listing {
    bool spikes = false;
    int firstLine = 0, lastLine = -1;  // the script lines whose every frame is listed
};

void printFrame(size_t i, const FrameRecord& f) {
    std::printf("    frame %5zu line %3d %-12s %6.1f ms (update %.1f, draw %.1f): %s\n", i,
                f.scriptLine, f.scene.c_str(), f.totalMs(), f.updateMs, f.drawMs,
                causeOf(f).c_str());
}

void report(const std::string& name, const std::vector<FrameRecord>& ours,
            const std::vector<FrameRecord>& reference, const Listing& listing) {
    const Summary s = summarise(ours), r = summarise(reference);
    std::printf("%s: %zu frames, %ld scene changes\n", name.c_str(), ours.size(), s.sceneChanges);
    std::printf("  %-22s %8s %8s %8s %8s\n", "update + draw (ms)", "mean", "p95", "p99", "worst");
    std::printf("  %-22s %8.2f %8.2f %8.2f %8.2f\n", "drawn", s.mean, s.p95, s.p99, s.worst);
    std::printf("  %-22s %8.2f %8.2f %8.2f %8.2f\n", "exact-size reference", r.mean, r.p95, r.p99,
                r.worst);
    std::printf("  mean against the reference: %.2fx\n", r.mean > 0 ? s.mean / r.mean : 0.0);
    std::printf("  allocations a frame: %.1f (steady frames %.1f, %.1f of them drawing)\n",
                s.allocsPerFrame, s.steadyAllocs, s.steadyDrawAllocs);
    std::printf(
        "  minor faults a frame: %.1f (steady frames %.2f; %ld of %ld steady frames fault)\n",
        s.faultsPerFrame, s.steadyFaults, s.steadyFramesWithFaults, s.steadyFrames);
    std::printf("  frames over %.1f ms outside scene changes: %zu\n", kBudgetMs, s.spikes.size());
    if (listing.spikes)
        for (size_t i : s.spikes) printFrame(i, ours[i]);
    if (listing.firstLine <= listing.lastLine) {
        std::printf("  every frame of script lines %d-%d:\n", listing.firstLine, listing.lastLine);
        for (size_t i = 0; i < ours.size(); ++i)
            if (ours[i].scriptLine >= listing.firstLine && ours[i].scriptLine <= listing.lastLine)
                printFrame(i, ours[i]);
    }
    for (size_t i = 0; i < ours.size(); ++i)
        if (ours[i].sceneChange)
            std::printf("    scene change at frame %5zu to %-16s %6.1f ms (next frame %.1f ms)\n",
                        i, ours[i].scene.c_str(), ours[i].totalMs(),
                        i + 1 < ours.size() ? ours[i + 1].totalMs() : 0.0);
}

std::vector<std::filesystem::path> levelScripts() {
    std::vector<std::filesystem::path> out;
    const auto dir = engine::Assets::instance().assetDir().parent_path() / "tests" / "scripts";
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(dir, ec))
        if (f.path().filename().string().ends_with("_level.jsonl")) out.push_back(f.path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

void writeFrames(const std::filesystem::path& file, const std::vector<FrameRecord>& frames) {
    std::ofstream out(file);
    out << "frame,line,update_ms,draw_ms,made,area_w,area_h,scene_change\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        const FrameRecord& f = frames[i];
        out << i << ',' << f.scriptLine << ',' << f.updateMs << ',' << f.drawMs << ','
            << f.texturesMade << ',' << f.drawnArea.w << ',' << f.drawnArea.h << ','
            << f.sceneChange << '\n';
    }
}

int main(int argc, char** argv) {
    Listing listing;
    std::filesystem::path framesFile;
    std::vector<std::filesystem::path> scripts;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--spikes")
            listing.spikes = true;
        else if (a == "--lines" && i + 1 < argc &&
                 std::sscanf(argv[i + 1], "%d-%d", &listing.firstLine, &listing.lastLine) == 2)
            ++i;
        else if (a == "--frames" && i + 1 < argc)
            framesFile = argv[++i];
        else if (a.starts_with("--")) {
            std::fprintf(stderr, "level_frame_bench: unknown option %s\n", a.c_str());
            return 2;
        } else
            scripts.emplace_back(a);
    }
    if (scripts.empty()) scripts = levelScripts();
    if (scripts.empty()) {
        std::fprintf(stderr, "level_frame_bench: no level scripts found\n");
        return 2;
    }
    int status = 0;
    for (const auto& file : scripts) {
        std::string error;
        gReference = false;
        gPeakTextureBytes = gTextureBytes;
        gPeakSpriteCacheMb = 0;
        const auto ours = play(file, error);
        const size_t peakTextures = gPeakTextureBytes;
        const double peakSpriteCache = gPeakSpriteCacheMb;
        if (!error.empty()) {
            std::fprintf(stderr, "level_frame_bench: %s: %s\n", file.c_str(), error.c_str());
            status = 1;
            if (ours.empty()) continue;
        }
        gReference = true;
        std::string refError;
        const auto reference = play(file, refError);
        gReference = false;
        report(file.filename().string(), ours, reference, listing);
        if (!framesFile.empty()) writeFrames(framesFile, ours);
        std::printf(
            "  texture memory at its peak: %.1f MB (the sprite cache's own count: %.1f MB)\n\n",
            double(peakTextures) / 1e6, peakSpriteCache);
    }
    return status;
}
