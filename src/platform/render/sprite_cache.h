#pragma once

// Internal to the renderer (and its benchmarks): sprite textures.

#include <SDL2/SDL.h>

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/assets.h"
#include "platform/render/raster_worker.h"

namespace engine {

// Sprite textures for one SDL renderer, made at the pixel size they are
// drawn at so that a steady frame copies them without scaling (scaling is
// most of a software frame). SVG art is rasterised at that size; a picture
// file (PNG, BMP) is decoded and resampled to it, and its decoded pixels let
// go (read again for another size). While a picture's size animates, the
// nearest size already made is scaled instead; once the size has held for a
// few frames (at once when scaling would blur) the exact one is rasterised
// on a worker thread, and drawn from the first frame after it is ready. The
// cache is bounded: past its memory budget the least recently drawn sizes
// go. A picture with a wide clear border keeps only the part inside it (a
// face-sized overlay of a few freckles is a small texture, and blending
// its clear pixels was most of a frame). Missing or unreadable files give
// the placeholder checker and one designer error each.
class SpriteCache {
  public:
    // A size within this many pixels of one already made reuses it, drawn at its own size.
    static constexpr int kTolerancePixels = 1;
    // Frames a new size must hold before it is made (meanwhile the nearest one is scaled).
    static constexpr int kSettleFrames = 6;
    // Scaling up further than this looks blurred: such a size is asked for at once.
    static constexpr float kMostUpscale = 1.5f;

    struct Drawn {
        SDL_Texture* texture = nullptr;
        glm::ivec2 size{0};         // the picture's pixels
        SDL_Rect held{0, 0, 0, 0};  // the part of them the texture holds (top-left origin)
        bool exact = false;         // made for this size: copy it unscaled
        bool placeholder = false;   // the missing-art checker
    };

    explicit SpriteCache(SDL_Renderer* target);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The texture to draw `sprite` with over `pixels` screen pixels.
    Drawn texture(const Sprite& sprite, glm::vec2 pixels);
    // Makes the texture for that size now, if it is not made yet (a scene
    // that is loading makes the sizes its objects show); false, making
    // nothing, when it would not fit in the budget.
    bool prepare(const Sprite& sprite, glm::vec2 pixels);
    // Asks the worker for that size ahead of use, if it is not made or asked
    // for yet; false, asking nothing, when it would not fit in the budget.
    bool orderAhead(const Sprite& sprite, glm::vec2 pixels);
    // Frees that size if it was made ahead of use and never drawn (art that
    // may not show, making room for art that will).
    void drop(const Sprite& sprite, glm::vec2 pixels);
    // Art the game says shows soon: that size is kept as if drawn now, or
    // asked of the worker, room made from sizes not drawn in the last frame.
    void keepAhead(const Sprite& sprite, glm::vec2 pixels);
    SDL_Texture* placeholder();

    // Called before a frame is drawn: uploads the sizes the worker finished.
    void beginFrame();
    // Called once a frame (the clock of "least recently drawn").
    void endFrame();
    // Frees every texture (the benchmark's cold start).
    void clear();
    size_t textureCount() const;
    // Texture memory held, in bytes, and the most it may hold.
    size_t memoryBytes() const { return bytes_; }
    void setMemoryBudget(size_t bytes) { budget_ = bytes; }
    // Whether a size in flux scales the nearest one made while the worker
    // makes it (a renderer that draws every frame) or is made at once (one
    // that draws on demand).
    void setScalesWhileSizeChanges(bool on) { scalesWhileSizeChanges_ = on; }
    // Whether pictures with a wide clear border keep only what is inside it
    // (on unless a test compares with whole pictures).
    void setCutsClearBorders(bool on) { cutsClearBorders_ = on; }
    // Textures made so far (rasterised or resampled, here or on the worker).
    long textureMakes() const { return makes_; }
    // The thread that rasterises sizes in flux (tests wait for it).
    RasterWorker& worker() { return worker_; }
    // Textures freed so far (to keep to the budget, or with their sprite).
    long evictions() const { return evictions_; }

  private:
    struct Sized {
        glm::ivec2 size{0};
        SDL_Rect held{0, 0, 0, 0};
        size_t bytes = 0;
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
        bool drawn = false;  // made ahead of use until it is
    };
    // A size asked for but not made yet, and since when it holds.
    struct Pending {
        glm::ivec2 size{0};
        long since = 0;
        long lastAsked = 0;
    };
    struct Entry {
        std::weak_ptr<const SpriteData> owner;  // a recycled address is a new sprite
        uint64_t generation = 0;                // tells the worker's answers for it apart
        bool loaded = false;
        bool broken = false;
        bool svg = false;
        std::shared_ptr<const std::string> bytes;  // the SVG source, read once
        SDL_Surface* source = nullptr;             // a picture's pixels, until a size is made
        std::vector<Sized> sized;
        std::vector<Pending> pending;
        std::vector<glm::ivec2> onWorker;  // sizes the worker is making
    };
    // A size the worker is making, for the sprite it was asked for.
    struct Order {
        const SpriteData* key = nullptr;
        uint64_t generation = 0;
        glm::ivec2 size{0};
    };

    Entry& entryFor(const Sprite& sprite);
    void load(const SpriteData& sprite, Entry& entry);
    bool decode(const SpriteData& sprite, Entry& entry, const std::string& bytes);
    bool decodeAgain(const SpriteData& sprite, Entry& entry);
    std::optional<std::string> readFile(const SpriteData& sprite, Entry& entry);
    void releaseSource(Entry& entry);
    void release(Entry& entry);
    Sized* find(Entry& entry, glm::ivec2 size);
    Sized* nearest(Entry& entry, glm::ivec2 size);
    Sized* standIn(const SpriteData& sprite, Entry& entry, glm::ivec2 size);
    bool settled(Entry& entry, glm::ivec2 size);
    bool onWorker(const Entry& entry, glm::ivec2 size) const;
    void orderFromWorker(const SpriteData& sprite, Entry& entry, glm::ivec2 size);
    void receive(const Order& order, SDL_Surface* surface);
    Sized* make(const SpriteData& sprite, Entry& entry, glm::ivec2 size);
    Sized* keep(const SpriteData& sprite, Entry& entry, glm::ivec2 size, SDL_Surface* surface);
    void evictToBudget();
    void evict(size_t bytes, long before);
    void reportBroken(const SpriteData& sprite, const std::string& why);
    SDL_Texture* upload(SDL_Surface* surface, SDL_ScaleMode mode);
    SDL_Texture* uploadPart(SDL_Surface* surface, const SDL_Rect& held);

    SDL_Renderer* target_;
    SDL_Texture* placeholder_ = nullptr;
    std::unordered_map<const SpriteData*, Entry> entries_;
    uint64_t generations_ = 0;
    std::unordered_map<uint64_t, Order> orders_;  // by worker ticket
    size_t orderedBytes_ = 0;                     // what the worker is making
    std::vector<RasterWorker::Finished> finished_;
    long frame_ = 0;
    size_t bytes_ = 0;
    size_t budget_ = 64u << 20;
    long makes_ = 0;
    long evictions_ = 0;
    bool scalesWhileSizeChanges_ = false;
    bool cutsClearBorders_ = true;
    RasterWorker worker_;  // last: it stops before what its jobs answer to goes
};

}  // namespace engine
