#pragma once

// Internal to the renderer: textures of code-made pixel buffers.

#include <SDL2/SDL.h>

#include <unordered_map>

#include "platform/render/painter.h"

namespace engine {

// One streaming texture per pixel buffer, uploaded again only when the
// buffer's version moved, and then only the area touched since; buffers not
// drawn for a while lose theirs.
class PixelTextureCache {
  public:
    explicit PixelTextureCache(SDL_Renderer* target) : target_(target) {}
    ~PixelTextureCache();
    PixelTextureCache(const PixelTextureCache&) = delete;
    PixelTextureCache& operator=(const PixelTextureCache&) = delete;

    SDL_Texture* texture(const PixelBuffer& pixels);
    void endFrame();
    // Uploads so far (tests check that unchanged buffers are not re-sent).
    long uploads() const { return uploads_; }
    // Textures made or freed so far.
    long textures() const { return textures_; }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        long lastUsed = 0;
    };
    void upload(const PixelBuffer& pixels, Entry& e);
    SDL_Renderer* target_;
    std::unordered_map<uint64_t, Entry> entries_;
    long frame_ = 0;
    long uploads_ = 0;
    long textures_ = 0;
};

}  // namespace engine
