// What one frame of a busy screen costs: 300 widgets drawn by our renderer,
// beside SDL2 drawing the same rectangles with the same textures directly,
// in the headless software renderer and in SDL2's accelerated renderer on
// the offscreen video driver (Mesa's CPU rasteriser through EGL). Also the
// first and the cached rasterisation of the SVG art.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/headless_surface.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_cache.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/image.h"

namespace {

// An engine that logs quietly, its canvases laid out for `screen` pixels.
engine::EngineOptions quiet(glm::ivec2 screen = {540, 960}) {
    engine::EngineOptions o;
    o.echoLog = false;
    o.screen = {screen.x, screen.y};
    return o;
}

std::vector<std::string> svgNames(const std::string& folder) {
    std::vector<std::string> names;
    const auto dir = engine::Assets::instance().assetDir() / "sprites" / folder;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(dir, ec))
        if (f.path().extension() == ".svg")
            names.push_back(folder + "/" + f.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A busy screen: a full-screen background and 300 widgets, four of five
// with SVG art (tinted, some half transparent), the rest plain colour.
struct BusyScene {
    engine::Engine engine;
    std::vector<engine::Image*> images;

    explicit BusyScene(glm::ivec2 screen = {540, 960}) : engine(quiet(screen)) {
        auto& scene = engine.scenes().activeScene();
        auto& root = engine::GameObject::create(scene, "Canvas");
        root.addComponent<engine::Canvas>();
        const auto art = svgNames("common");
        auto add = [&](const std::string& name, glm::vec2 size, glm::vec2 at) -> engine::Image& {
            auto& go = engine::GameObject::create(scene, name, &root.transform());
            go.transform().setSizeDelta(size);
            go.transform().setAnchoredPosition(at);
            auto& image = go.addComponent<engine::Image>();
            images.push_back(&image);
            return image;
        };
        add("Background", {1080, 1920}, {0, 0}).color = {0.97f, 0.73f, 0.82f, 1};
        for (int i = 0; i < 300; ++i) {
            const glm::vec2 at{-450.0f + (i % 10) * 100.0f, -900.0f + (i / 10) * 60.0f};
            auto& image = add("W" + std::to_string(i), {140, 100}, at);
            if (i % 5 != 4 && !art.empty())
                image.sprite = engine::Assets::instance().sprite(art[i % art.size()]);
            image.color = glm::vec4(1.0f, 1.0f - (i % 3) * 0.2f, 1.0f, i % 7 == 0 ? 0.5f : 1.0f);
        }
    }
};

// SDL2 on its own: each picture rasterised once at exactly the rectangle it
// covers and copied there unscaled, with no scene walk: the floor a renderer
// that never scales on the fly could reach.
struct DirectDraw {
    struct Rect {
        SDL_Texture* texture;
        SDL_Rect dst;
        SDL_Color colour;
    };
    std::vector<Rect> rects;
    std::map<std::tuple<const engine::SpriteData*, int, int>, SDL_Texture*> exact;
    SDL_Renderer* target;

    DirectDraw(BusyScene& s, engine::Renderer& r) : target(r.target()) {
        const float h = float(engine::Screen::height());
        for (engine::Image* image : s.images) {
            const auto box = engine::ScreenRect::of(image->transform());
            const int x0 = int(std::lround(box.min.x)), x1 = int(std::lround(box.max.x));
            const int y0 = int(std::lround(h - box.max.y)), y1 = int(std::lround(h - box.min.y));
            const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
            SDL_Texture* t = image->sprite ? exactTexture(*image->sprite, dst.w, dst.h) : nullptr;
            const glm::vec4 c = image->color * 255.0f;
            rects.push_back({t, dst, {Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a)}});
        }
    }
    ~DirectDraw() {
        for (auto& [key, t] : exact) SDL_DestroyTexture(t);
    }
    SDL_Texture* exactTexture(const engine::SpriteData& sprite, int w, int h) {
        SDL_Texture*& t = exact[{&sprite, w, h}];
        if (t || w < 1 || h < 1) return t;
        SDL_Surface* s = IMG_LoadSizedSVG_RW(SDL_RWFromFile(sprite.file.c_str(), "rb"), w, h);
        if (!s) return nullptr;
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_SoftStretchLinear(converted, nullptr, sized, nullptr);
        t = SDL_CreateTextureFromSurface(target, sized);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
        SDL_FreeSurface(converted);
        SDL_FreeSurface(sized);
        return t;
    }
    void draw(SDL_Renderer* target) const {
        SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
        SDL_RenderClear(target);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
        for (const Rect& r : rects) {
            if (r.texture) {
                SDL_SetTextureColorMod(r.texture, r.colour.r, r.colour.g, r.colour.b);
                SDL_SetTextureAlphaMod(r.texture, r.colour.a);
                SDL_RenderCopy(target, r.texture, nullptr, &r.dst);
            } else {
                SDL_SetRenderDrawColor(target, r.colour.r, r.colour.g, r.colour.b, r.colour.a);
                SDL_RenderFillRect(target, &r.dst);
            }
        }
    }
};

// Waits for the GPU (or Mesa's CPU rasteriser) to finish the frame.
void finish(SDL_Renderer* target) {
    Uint8 px[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(target, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
}

void HeadlessOurs(benchmark::State& state) {
    engine::Screen::setSize(int(state.range(0)), int(state.range(1)));
    BusyScene scene({int(state.range(0)), int(state.range(1))});
    engine::HeadlessSurface surface({int(state.range(0)), int(state.range(1))});
    surface.draw(scene.engine.scenes());
    // Every frame drawn whole, as when everything on screen moves.
    for (auto _ : state) {
        surface.renderer().invalidate();
        surface.draw(scene.engine.scenes());
    }
}

void HeadlessSdlDirect(benchmark::State& state) {
    engine::Screen::setSize(int(state.range(0)), int(state.range(1)));
    BusyScene scene({int(state.range(0)), int(state.range(1))});
    engine::HeadlessSurface surface({int(state.range(0)), int(state.range(1))});
    surface.draw(scene.engine.scenes());
    DirectDraw direct(scene, surface.renderer());
    for (auto _ : state) direct.draw(surface.renderer().target());
}

// SDL2's accelerated renderer in a hidden window of the offscreen driver.
struct AcceleratedTarget {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::Renderer> renderer;

    AcceleratedTarget(int w, int h) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        if (window) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!sdl) return;
        renderer = std::make_unique<engine::Renderer>(sdl);
        renderer->setFrame({0, 0}, {w, h});
        renderer->setTargetKeepsPicture(false);  // as in the window
    }
    ~AcceleratedTarget() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::string name() const {
        SDL_RendererInfo info;
        return sdl && SDL_GetRendererInfo(sdl, &info) == 0 ? info.name : "none";
    }
};

void AcceleratedOurs(benchmark::State& state) {
    engine::Screen::setSize(int(state.range(0)), int(state.range(1)));
    BusyScene scene({int(state.range(0)), int(state.range(1))});
    AcceleratedTarget target(int(state.range(0)), int(state.range(1)));
    if (!target.renderer)
        return state.SkipWithError(
            ("no accelerated renderer: " + std::string(SDL_GetError())).c_str());
    state.SetLabel(target.name());
    target.renderer->drawFrame(scene.engine.scenes());
    finish(target.sdl);
    for (auto _ : state) {
        target.renderer->invalidate();
        target.renderer->drawFrame(scene.engine.scenes());
        finish(target.sdl);
    }
}

void AcceleratedSdlDirect(benchmark::State& state) {
    engine::Screen::setSize(int(state.range(0)), int(state.range(1)));
    BusyScene scene({int(state.range(0)), int(state.range(1))});
    AcceleratedTarget target(int(state.range(0)), int(state.range(1)));
    if (!target.renderer) return state.SkipWithError("no accelerated renderer");
    state.SetLabel(target.name());
    target.renderer->drawFrame(scene.engine.scenes());
    DirectDraw direct(scene, *target.renderer);
    for (auto _ : state) {
        direct.draw(target.sdl);
        finish(target.sdl);
    }
}

// The scene walk alone: sorting, canvas groups, clips and transitions.
void DrawOrderOnly(benchmark::State& state) {
    BusyScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(engine::drawOrder(scene.engine.scenes()));
}
BENCHMARK(DrawOrderOnly)->Unit(benchmark::kMicrosecond);

#define FRAME_SIZES ->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)
BENCHMARK(HeadlessOurs) FRAME_SIZES;
BENCHMARK(HeadlessSdlDirect) FRAME_SIZES;
BENCHMARK(AcceleratedOurs) FRAME_SIZES;
BENCHMARK(AcceleratedSdlDirect) FRAME_SIZES;

// Every demo and common SVG rasterised at its size on a 540 x 960 screen:
// the first time (parse and rasterise), then from the cache.
std::vector<engine::Sprite> artSprites() {
    std::vector<engine::Sprite> out;
    for (const char* folder : {"demo", "common"})
        for (const auto& n : svgNames(folder)) out.push_back(engine::Assets::instance().sprite(n));
    return out;
}

void SvgFirstRasterisation(benchmark::State& state) {
    engine::Engine e(quiet());
    engine::HeadlessSurface surface({540, 960});
    const auto sprites = artSprites();
    for (auto _ : state) {
        surface.renderer().sprites().clear();
        for (const auto& s : sprites)
            benchmark::DoNotOptimize(surface.renderer().sprites().texture(s, s->nativeSize * 0.5f));
    }
    state.counters["sprites"] = double(sprites.size());
}
BENCHMARK(SvgFirstRasterisation)->Unit(benchmark::kMillisecond);

void SvgCached(benchmark::State& state) {
    engine::Engine e(quiet());
    engine::HeadlessSurface surface({540, 960});
    const auto sprites = artSprites();
    for (const auto& s : sprites) surface.renderer().sprites().texture(s, s->nativeSize * 0.5f);
    for (auto _ : state)
        for (const auto& s : sprites)
            benchmark::DoNotOptimize(surface.renderer().sprites().texture(s, s->nativeSize * 0.5f));
    state.counters["sprites"] = double(sprites.size());
}
BENCHMARK(SvgCached)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The accelerated runs need no display: the offscreen driver gives EGL.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
