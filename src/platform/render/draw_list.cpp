/*
 * Records a frame's draw calls, finds where they differ from another frame's, and issues them to
 * SDL. Copies, fills and triangle runs all end in push, which attaches the current clip and works
 * out the bounds that changedFrom and replay rely on. Triangle vertices sit in one shared array,
 * with each command holding its range. A frame is recorded after clear, and setClip affects the
 * commands pushed after it.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

bool same(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Rounds outwards and adds a pixel on each side, so edges blended into neighbouring pixels are
// covered too. From x 10.2 to 20.5 gives left 9 and width 13, reaching up to 22.
SDL_Rect outer(float x0, float y0, float x1, float y1) {
    const int l = int(std::floor(x0)) - 1, t = int(std::floor(y0)) - 1;
    return {l, t, int(std::ceil(x1)) + 1 - l, int(std::ceil(y1)) + 1 - t};
}

SDL_Rect unite(const std::optional<SDL_Rect>& a, const SDL_Rect& b) {
    if (!a || SDL_RectEmpty(&*a)) return b;
    if (SDL_RectEmpty(&b)) return *a;
    SDL_Rect out;
    SDL_UnionRect(&*a, &b, &out);
    return out;
}

}  // namespace

// The number itself is stored in the user-data pointer, which points at nothing. Counting starts
// at 1, which leaves 0 for textures without a stamp.
void stampNewTexture(SDL_Texture* texture) {
    static uint64_t made = 0;  // the renderer's thread only
    if (texture) SDL_SetTextureUserData(texture, reinterpret_cast<void*>(uintptr_t(++made)));
}

uint64_t textureSerial(SDL_Texture* texture) {
    return texture ? uint64_t(reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture))) : 0;
}

// firstVertex is left out because it shifts when an earlier command gains or loses vertices;
// sameVertices compares the contents instead. The clip counts only when clipped, since clip_ keeps
// its old value after clipping ends.
bool DrawCommand::sameCall(const DrawCommand& o) const {
    return kind == o.kind && texture == o.texture && textureSerial == o.textureSerial &&
           contentVersion == o.contentVersion && same(colour, o.colour) && same(dst, o.dst) &&
           flip == o.flip && vertexCount == o.vertexCount && clipped == o.clipped &&
           (!clipped || same(clip, o.clip));
}

void DrawList::clear() {
    commands_.clear();
    vertices_.clear();
    clipped_ = false;
}

void DrawList::setClip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void DrawList::push(DrawCommand c, SDL_Rect area) {
    c.clipped = clipped_;
    c.clip = clip_;
    // A command clipped away entirely stays in the list with empty bounds: it marks no area as
    // changed, and later commands keep their positions for the comparison.
    if (clipped_ && !SDL_IntersectRect(&area, &clip_, &area)) area = SDL_Rect{0, 0, 0, 0};
    c.bounds = area;
    commands_.push_back(c);
}

void DrawList::copy(SDL_Texture* texture, SDL_Color colour, const SDL_FRect& dst, int flip,
                    uint64_t contentVersion) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Copy;
    c.texture = texture;
    c.textureSerial = textureSerial(texture);
    c.contentVersion = contentVersion;
    c.colour = colour;
    c.dst = dst;
    c.flip = flip;
    push(c, outer(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h));
}

void DrawList::fill(SDL_Color colour, const SDL_FRect& dst) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.colour = colour;
    c.dst = dst;
    push(c, outer(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h));
}

void DrawList::beginTriangles(SDL_Texture* texture, uint64_t contentVersion) {
    open_ = DrawCommand{};
    open_.kind = DrawCommand::Kind::Triangles;
    open_.texture = texture;
    open_.textureSerial = textureSerial(texture);
    open_.contentVersion = contentVersion;
    // An index rather than a pointer, as the array may move while vertices are added.
    open_.firstVertex = uint32_t(vertices_.size());
}

// The command is pushed only here, so it takes the clip in force at the end of the run. A run
// without vertices leaves no command.
void DrawList::endTriangles() {
    open_.vertexCount = uint32_t(vertices_.size()) - open_.firstVertex;
    if (open_.vertexCount == 0) return;
    const SDL_Vertex* v = &vertices_[open_.firstVertex];
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (uint32_t i = 1; i < open_.vertexCount; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    push(open_, outer(x0, y0, x1, y1));
}

// Call only after sameCall has found equal vertex counts, because a's count sets how much of both
// arrays is read. The comparison is bytewise.
bool DrawList::sameVertices(const DrawCommand& a, const DrawList& other,
                            const DrawCommand& b) const {
    return a.vertexCount == 0 ||
           std::memcmp(&vertices_[a.firstVertex], &other.vertices_[b.firstVertex],
                       a.vertexCount * sizeof(SDL_Vertex)) == 0;
}

// Keeps the stored rectangles free of overlap. Those that merely share an edge stay separate.
void ChangedAreas::add(const SDL_Rect& r) {
    if (SDL_RectEmpty(&r)) return;
    SDL_Rect grown = r;
    // Overlapping areas merge, so nothing is drawn twice; merging may make
    // the grown one meet another, so look again from the start.
    for (int i = 0; i < count_;) {
        if (!SDL_HasIntersection(&rects_[i], &grown)) {
            ++i;
            continue;
        }
        SDL_UnionRect(&rects_[i], &grown, &grown);
        // The last rectangle fills the gap, as their order doesn't matter.
        rects_[i] = rects_[--count_];
        i = 0;
    }
    // With four separate areas held, a fifth that meets none of them turns all five into one.
    // bounds() must be read before the count is reset.
    if (count_ == kMost) {
        grown = unite(bounds(), grown);
        count_ = 0;
    }
    rects_[count_++] = grown;
}

SDL_Rect ChangedAreas::bounds() const {
    std::optional<SDL_Rect> all;
    for (const SDL_Rect& r : *this) all = unite(all, r);
    return all.value_or(SDL_Rect{0, 0, 0, 0});
}

// Commands are compared by position, so one inserted early can mark everything after it as
// changed. That costs extra drawing but misses nothing.
ChangedAreas DrawList::changedFrom(const DrawList& last) const {
    ChangedAreas changed;
    const size_t shared = std::min(commands_.size(), last.commands_.size());
    for (size_t i = 0; i < shared; ++i) {
        const DrawCommand &now = commands_[i], &was = last.commands_[i];
        if (now.sameCall(was) && sameVertices(now, last, was)) continue;
        // Both places are needed: the new one to draw the picture, the old one to repaint what it
        // covered.
        changed.add(now.bounds);
        changed.add(was.bounds);
    }
    // At most one of these loops runs, for the commands that only the longer frame has.
    for (size_t i = shared; i < commands_.size(); ++i) changed.add(commands_[i].bounds);
    for (size_t i = shared; i < last.commands_.size(); ++i) changed.add(last.commands_[i].bounds);
    return changed;
}

void DrawList::replay(SDL_Renderer* target, const SDL_Rect* only) const {
    // Whether this loop has left a clip set on the target, so that an unclipped command, or the
    // end of the replay, knows to lift it.
    bool clipped = false;
    for (const DrawCommand& c : commands_) {
        SDL_Rect clip = c.clip;
        bool clipping = c.clipped;
        if (only) {
            if (!SDL_HasIntersection(&c.bounds, only)) continue;
            if (clipping ? !SDL_IntersectRect(&clip, only, &clip) : false) continue;
            // An unclipped command takes `only` as its clip, which keeps it from painting over
            // pixels outside the area being redrawn.
            if (!clipping) clip = *only;
            clipping = true;
        }
        if (clipping)
            SDL_RenderSetClipRect(target, &clip);
        else if (clipped)
            SDL_RenderSetClipRect(target, nullptr);
        clipped = clipping;
        switch (c.kind) {
            case DrawCommand::Kind::Fill:
                SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(target, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                SDL_RenderFillRectF(target, &c.dst);
                break;
            case DrawCommand::Kind::Copy:
                // Tint and alpha stay on the texture between calls, so each copy sets its own.
                SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
                SDL_SetTextureAlphaMod(c.texture, c.colour.a);
                if (c.flip)
                    SDL_RenderCopyExF(target, c.texture, nullptr, &c.dst, 0.0, nullptr,
                                      SDL_RendererFlip(c.flip));
                else
                    SDL_RenderCopyF(target, c.texture, nullptr, &c.dst);
                break;
            case DrawCommand::Kind::Triangles:
                // Triangles carry their colour in the vertices, so the texture goes back to
                // neutral instead of keeping an earlier copy's tint. Untextured runs have nothing
                // to reset.
                if (c.texture) {
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                }
                SDL_RenderGeometry(target, c.texture, &vertices_[c.firstVertex], int(c.vertexCount),
                                   nullptr, 0);
                break;
        }
    }
    if (clipped) SDL_RenderSetClipRect(target, nullptr);
}

}  // namespace engine
