#pragma once

// Internal to the renderer: a frame's draw calls, kept so that the next
// frame can be compared with it.

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Every texture the renderer makes gets a number of its own, so that a frame
// compared with the last tells a new texture from a freed one whose address
// SDL handed out again. Unstamped textures have 0.
void stampNewTexture(SDL_Texture* texture);
uint64_t textureSerial(SDL_Texture* texture);

// One SDL draw call, with what it covers on the target.
struct DrawCommand {
    enum class Kind : uint8_t { Copy, Fill, Triangles };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    uint64_t textureSerial = 0;   // the texture's own number: a freed one's address comes back
    uint64_t contentVersion = 0;  // a code-made picture's version (its texture is rewritten)
    SDL_Color colour{255, 255, 255, 255};
    SDL_FRect dst{};
    int flip = SDL_FLIP_NONE;
    uint32_t firstVertex = 0, vertexCount = 0;
    bool clipped = false;
    SDL_Rect clip{};    // target pixels, inside the frame's viewport
    SDL_Rect bounds{};  // what it may touch, clip applied

    bool sameCall(const DrawCommand& o) const;
};

// Where a frame differs from the last: a few separate rectangles (a pulsing
// button and a swaying customer far apart redraw only themselves), united
// into one when there would be more.
class ChangedAreas {
  public:
    static constexpr int kMost = 4;
    void add(const SDL_Rect& r);
    bool empty() const { return count_ == 0; }
    const SDL_Rect* begin() const { return rects_; }
    const SDL_Rect* end() const { return rects_ + count_; }
    // One rectangle around them all.
    SDL_Rect bounds() const;

  private:
    SDL_Rect rects_[kMost]{};
    int count_ = 0;
};

// The frame's draw calls in order. Recording reuses the last frame's
// storage, so a steady frame allocates nothing.
class DrawList {
  public:
    void clear();
    void setClip(const SDL_Rect* clip);
    void copy(SDL_Texture* texture, SDL_Color colour, const SDL_FRect& dst, int flip,
              uint64_t contentVersion = 0);
    void fill(SDL_Color colour, const SDL_FRect& dst);
    // Triangles: begin, then three vertices a triangle, then end.
    void beginTriangles(SDL_Texture* texture, uint64_t contentVersion = 0);
    void vertex(const SDL_Vertex& v) { vertices_.push_back(v); }
    void endTriangles();

    // The areas that differ from `last` (both frames' pictures there);
    // empty when the frames draw the same.
    ChangedAreas changedFrom(const DrawList& last) const;
    // Issues the calls; with `only`, just what touches it, clipped to it.
    void replay(SDL_Renderer* target, const SDL_Rect* only) const;
    bool empty() const { return commands_.empty(); }

  private:
    void push(DrawCommand c, SDL_Rect area);
    bool sameVertices(const DrawCommand& a, const DrawList& other, const DrawCommand& b) const;

    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
    bool clipped_ = false;
    SDL_Rect clip_{};
    DrawCommand open_;  // the triangles being recorded
};

}  // namespace engine
