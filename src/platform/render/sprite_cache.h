#pragma once

// Internal to the renderer (and its benchmark): sprite textures.

#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/data/assets.h"

namespace engine {

// Sprite textures for one SDL renderer. SVG art is rasterised at the height
// it is drawn, rounded up to a step of a geometric ladder (each 1.25 times
// the last), so a zooming picture stays sharp without rasterising every
// frame; PNGs load once. Missing or unreadable files give the placeholder
// checker and one designer error each.
class SpriteCache {
  public:
    static constexpr float kStepRatio = 1.25f;

    explicit SpriteCache(SDL_Renderer* target);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The texture for `sprite` shown `pixelHeight` screen pixels tall;
    // `placeholder` tells whether it is the missing-art checker.
    SDL_Texture* texture(const Sprite& sprite, float pixelHeight, bool* placeholder = nullptr);
    SDL_Texture* placeholder();

    // Called once a frame: frees sizes nobody drew for a while.
    void endFrame();
    // Frees every rasterised texture (the benchmark's cold start).
    void clear();
    size_t textureCount() const;

    // The ladder: the step that covers a height, and a step's height.
    static int stepFor(float pixelHeight);
    static int heightOf(int step);

  private:
    struct Sized {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    struct Entry {
        std::weak_ptr<const SpriteData> owner;  // a recycled address is a new sprite
        bool loaded = false;
        bool broken = false;
        bool svg = false;
        std::string bytes;             // the SVG source, read once
        SDL_Texture* fixed = nullptr;  // a PNG's one texture
        std::map<int, Sized> sized;
    };

    Entry& entryFor(const Sprite& sprite);
    void load(const SpriteData& sprite, Entry& entry);
    SDL_Texture* rasterise(const SpriteData& sprite, Entry& entry, int step);
    void reportBroken(const SpriteData& sprite, const std::string& why);
    SDL_Texture* upload(SDL_Surface* surface, SDL_ScaleMode mode);

    SDL_Renderer* target_;
    SDL_Texture* placeholder_ = nullptr;
    std::unordered_map<const SpriteData*, Entry> entries_;
    long frame_ = 0;
};

}  // namespace engine
