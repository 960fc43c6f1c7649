#include "platform/render/renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/start_up_marks.h"
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/render/art_ahead.h"
#include "platform/render/pixel_texture_cache.h"
#include "platform/render/quad_drawing.h"
#include "platform/render/screen_capture.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/text_cache.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

// Screen pixels per local unit along the rectangle's own axes, whatever its
// turn: pictures are rasterised for their unturned size.
glm::vec2 pixelsPerLocalUnit(const glm::mat4& m) {
    const float ppu = Screen::pixelsPerUnit();
    return {glm::length(glm::vec3(m[0])) * ppu, glm::length(glm::vec3(m[1])) * ppu};
}

// Each frame the draw list and the GL driver's command buffers are made and
// freed: glibc would hand the freed top of the heap back to the system every
// frame and fault it in again (four times the accelerated frame's CPU time,
// measured). Keep up to 64 MB of it. Fixing the trim threshold also fixes
// glibc's mmap threshold at 128 KB, which would map and unmap every large
// temporary picture; raise that too, so they come from the kept heap.
void keepFreedMemoryForTheNextFrame() {
#if defined(__GLIBC__)
    static const bool once = [] {
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
        return true;
    }();
    (void)once;
#endif
}

// A quad's size in screen pixels along its own edges.
glm::vec2 pixelsOf(const ScreenQuad& q) {
    return {glm::length(q.corners[1] - q.corners[0]), glm::length(q.corners[3] - q.corners[0])};
}

// The largest rectangle of the sprite's shape centred in `r`.
glm::vec4 fitAspect(glm::vec4 r, glm::vec2 native) {
    if (native.x <= 0 || native.y <= 0 || r.z <= 0 || r.w <= 0) return r;
    const float want = native.x / native.y;
    if (r.z / r.w > want) {
        const float w = r.w * want;
        return {r.x + (r.z - w) * 0.5f, r.y, w, r.w};
    }
    const float h = r.z / want;
    return {r.x, r.y + (r.w - h) * 0.5f, r.z, h};
}

TextCache::Align horizontalOf(Text::Alignment a) {
    switch (int(a) % 3) {
        case 0:
            return TextCache::Align::Left;
        case 2:
            return TextCache::Align::Right;
        default:
            return TextCache::Align::Center;
    }
}

// The object and everything under it, shown or not.
template <class Visit>
void forEachInTree(const GameObject& object, Visit&& visit) {
    visit(object);
    for (const Transform* child : object.transform().children())
        forEachInTree(child->gameObject(), visit);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target)
    : target_(target),
      sprites_(std::make_unique<SpriteCache>(target)),
      texts_(std::make_unique<TextCache>(target)),
      pixelTextures_(std::make_unique<PixelTextureCache>(target)),
      drawOrder_(std::make_unique<DrawOrder>()) {
    keepFreedMemoryForTheNextFrame();
}

Renderer::~Renderer() {
    if (picture_) SDL_DestroyTexture(picture_);
}

void Renderer::setFrame(glm::ivec2 offset, glm::ivec2 size) {
    wholeFrameStale_ = true;
    frameOffset_ = offset;
    frameSize_ = glm::max(size, glm::ivec2(1));
    // Room for the pictures of a busy scene: a dozen full-screen layers and
    // their smaller art, whatever the window's resolution.
    const size_t screenBytes = size_t(frameSize_.x) * size_t(frameSize_.y) * 4;
    sprites_->setMemoryBudget(std::max<size_t>(kSpriteScreens * screenBytes, 32u << 20));
}

void Renderer::setDrawsEveryFrame(bool on) {
    drawsEveryFrame_ = on;
    sprites_->setScalesWhileSizeChanges(on);
}

void Renderer::prepareNewScenes(SceneManager& scenes) {
    const auto live = scenes.scenes();  // no allocation: asked every frame
    auto isIn = [](const auto& list, const Scene* scene) {
        return std::find(list.begin(), list.end(), scene) != list.end();
    };
    // The player waits for the window's first frame at start-up: it makes
    // only what it shows, and the worker makes the pictures still hidden
    // from the next frame on (the look ahead).
    const bool firstFrame = frame_ == 0;
    for (Scene* scene : live) {
        if (isIn(preparedScenes_, scene)) continue;
        lookAheadDue_ = true;  // once its behaviours have started
        if (prepareShown(*scene) && !firstFrame) prepareHidden(*scene);
    }
    preparedScenes_.assign(live.begin(), live.end());
}

// Every picture of the scene on screen made at the size it has now, as far
// as the sprite budget goes; false once the budget is full.
bool Renderer::prepareShown(const Scene& scene) {
    bool room = true;
    scene.forEachObject([&](GameObject& object) {
        if (!room || !object.activeInHierarchy()) return;
        for (const auto& component : object.components())
            if (const auto* image = dynamic_cast<const Image*>(component.get()))
                room = room && prepare(*image);
    });
    return room;
}

// The scene's hidden pictures, nearest to showing first, as far as the budget goes.
void Renderer::prepareHidden(const Scene& scene) {
    for (const Image* image : hiddenPictures(scene))
        if (!prepare(*image)) return;
}

// After something new showed: the worker makes the hidden pictures nearest
// to showing (the next phase), and the furthest (the art of levels that are
// not open) make room for them.
void Renderer::lookAhead(SceneManager& scenes) {
    for (Scene* scene : scenes.scenes()) {
        const std::vector<const Image*> hidden = hiddenPictures(*scene);
        size_t kept = hidden.size();
        for (size_t next = 0; next < kept; ++next) {
            const std::optional<glm::vec2> size = drawnPixels(*hidden[next]);
            if (!size) continue;
            while (!sprites_->orderAhead(hidden[next]->sprite, *size)) {
                if (kept <= next + 1) return;
                --kept;
                if (const std::optional<glm::vec2> far = drawnPixels(*hidden[kept]))
                    sprites_->drop(hidden[kept]->sprite, *far);
            }
        }
    }
}

// The art the game said shows soon is made on the worker and kept while
// hidden, ahead of the look-ahead's guesses.
void Renderer::keepWantedArt() {
    for (GameObject* wanted : ArtAhead::instance().wanted())
        forEachInTree(*wanted, [&](const GameObject& object) {
            for (const auto& component : object.components())
                if (const auto* image = dynamic_cast<const Image*>(component.get()))
                    if (const std::optional<glm::vec2> size = drawnPixels(*image))
                        sprites_->keepAhead(image->sprite, *size);
        });
}

// How near a hidden object is to showing: the fewer objects to switch on
// the nearer, and then the deeper the outermost of them (a phase inside the
// open level before a whole level that is closed).
std::pair<int, int> Renderer::nearness(const GameObject& object) {
    int switches = 0, depth = 0, outermost = 0;
    for (const Transform* t = &object.transform(); t; t = t->parent(), ++depth)
        if (!t->gameObject().activeSelf()) ++switches, outermost = depth;
    return {switches, outermost - depth};
}

std::vector<const Image*> Renderer::hiddenPictures(const Scene& scene) {
    std::vector<std::pair<std::pair<int, int>, const Image*>> hidden;
    scene.forEachObject([&](GameObject& object) {
        if (object.activeInHierarchy()) return;
        const std::pair<int, int> near = nearness(object);
        for (const auto& component : object.components())
            if (const auto* image = dynamic_cast<const Image*>(component.get()))
                if (image->sprite) hidden.emplace_back(near, image);
    });
    std::stable_sort(hidden.begin(), hidden.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Image*> out;
    out.reserve(hidden.size());
    for (const auto& entry : hidden) out.push_back(entry.second);
    return out;
}

// The pixels an image's sprite covers as it stands, or none when it is edge-on.
std::optional<glm::vec2> Renderer::drawnPixels(const Image& image) {
    const Transform& t = image.transform();
    glm::vec4 r = t.rect();
    if (image.preserveAspect && image.sprite) r = fitAspect(r, image.sprite->nativeSize);
    const ScreenQuad quad = ScreenQuad::of(t.localToWorld(), r);
    if (QuadDrawer::degenerate(quad)) return std::nullopt;
    return pixelsOf(quad);
}

bool Renderer::prepare(const Image& image) {
    if (!image.sprite) return true;
    const std::optional<glm::vec2> size = drawnPixels(image);
    return !size || sprites_->prepare(image.sprite, *size);
}

bool Renderer::drawFrame(SceneManager& scenes) {
    if (drawsEveryFrame_) {
        StartUpMarks::Step step("pictures");
        const bool lookAheadNow = lookAheadDue_;
        lookAheadDue_ = false;
        prepareNewScenes(scenes);
        keepWantedArt();
        if (lookAheadNow) lookAhead(scenes);
    }
    sprites_->beginFrame();
    frameList_.clear();
    // A photo's frame draws its subject alone.
    const ScreenCapture& capture = ScreenCapture::instance();
    const long madeBefore = sprites_->textureMakes();
    for (const DrawEntry& entry : drawOrder_->build(scenes))
        if (capture.shows(*entry.component)) drawEntry(entry);
    // Art that had to be made now came on unannounced: the next frame looks
    // ahead to what may come after it.
    if (drawsEveryFrame_ && sprites_->textureMakes() != madeBefore) lookAheadDue_ = true;
    // A photo's frame leaves the rest of the screen out for a moment: it does
    // not count as a frame that stopped drawing it.
    if (!capture.showsSubjectAlone()) {
        sprites_->endFrame();
        texts_->endFrame();
        pixelTextures_->endFrame();
    }
    ++frame_;

    // Textures are told apart by their serials, so a new one at a freed
    // one's address is a change like any other: no need to redraw all.
    SDL_Texture* picture = keptPicture();
    const bool full = wholeFrameStale_ || (!targetKeepsPicture_ && !picture);
    const ChangedAreas changed = frameList_.changedFrom(lastList_);
    std::swap(frameList_, lastList_);
    if (!full && changed.empty()) return false;
    wholeFrameStale_ = false;
    if (picture) SDL_SetRenderTarget(target_, picture);
    if (full) {
        clearWholeTarget();
        lastList_.replay(target_, nullptr);
        drawnArea_ = {0, 0, 0, 0};
        SDL_GetRendererOutputSize(target_, &drawnArea_.w, &drawnArea_.h);
    } else {
        for (const SDL_Rect& region : changed) {
            clearRegion(region);
            lastList_.replay(target_, &region);
        }
        const SDL_Rect all = changed.bounds();
        drawnArea_ = {all.x + frameOffset_.x, all.y + frameOffset_.y, all.w, all.h};
    }
    SDL_RenderSetClipRect(target_, nullptr);
    if (picture) showPicture(picture);
    return true;
}

// Where the target loses its picture each frame (a GPU's back buffer), the
// frame is kept in a texture of its own, so that a frame redraws only what
// changed and is then copied out whole. Null where the target keeps its
// picture or cannot draw into textures.
SDL_Texture* Renderer::keptPicture() {
    if (targetKeepsPicture_ || !SDL_RenderTargetSupported(target_)) return nullptr;
    int w = 0, h = 0;
    if (picture_ && (SDL_QueryTexture(picture_, nullptr, nullptr, &w, &h) != 0 ||
                     glm::ivec2(w, h) != frameSize_)) {
        SDL_DestroyTexture(picture_);
        picture_ = nullptr;
    }
    if (!picture_) {
        picture_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     frameSize_.x, frameSize_.y);
        if (!picture_) return nullptr;
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
        wholeFrameStale_ = true;
    }
    return picture_;
}

// The kept picture copied into the frame, with the letterbox around it.
void Renderer::showPicture(SDL_Texture* picture) {
    SDL_SetRenderTarget(target_, nullptr);
    SDL_RenderSetViewport(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    const SDL_Rect frame{frameOffset_.x, frameOffset_.y, frameSize_.x, frameSize_.y};
    SDL_RenderCopy(target_, picture, nullptr, &frame);
    SDL_RenderSetViewport(target_, &frame);
}

// The frame's place in what is drawn on now: the kept picture is the frame.
SDL_Rect Renderer::frameRect() const {
    if (SDL_GetRenderTarget(target_)) return {0, 0, frameSize_.x, frameSize_.y};
    return {frameOffset_.x, frameOffset_.y, frameSize_.x, frameSize_.y};
}

void Renderer::clearWholeTarget() {
    SDL_RenderSetViewport(target_, nullptr);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(target_, &outW, &outH);
    const SDL_Rect frame = frameRect();
    const bool letterboxed = glm::ivec2(frame.x, frame.y) != glm::ivec2(0) ||
                             glm::ivec2(frame.w, frame.h) != glm::ivec2(outW, outH);
    // Black bars around a letterboxed frame; one clear when the frame fills the target.
    if (letterboxed) {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
    }
    SDL_RenderSetViewport(target_, &frame);
    const glm::vec4 bg = kBackground * 255.0f;
    SDL_SetRenderDrawColor(target_, Uint8(bg.r), Uint8(bg.g), Uint8(bg.b), 255);
    if (letterboxed)
        SDL_RenderFillRect(target_, nullptr);
    else
        SDL_RenderClear(target_);
}

// Only the part of the frame that changed, the rest kept from the last frame.
void Renderer::clearRegion(const SDL_Rect& region) {
    const SDL_Rect frame = frameRect();
    SDL_RenderSetViewport(target_, &frame);
    SDL_RenderSetClipRect(target_, &region);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    const glm::vec4 bg = kBackground * 255.0f;
    SDL_SetRenderDrawColor(target_, Uint8(bg.r), Uint8(bg.g), Uint8(bg.b), 255);
    SDL_RenderFillRect(target_, nullptr);
}

bool Renderer::setClip(const DrawEntry& entry) {
    if (!entry.clip) {
        frameList_.setClip(nullptr);
        return true;
    }
    const ScreenRect& c = *entry.clip;
    const int x0 = int(std::floor(c.min.x)), x1 = int(std::ceil(c.max.x));
    const int y0 = int(std::floor(c.min.y)), y1 = int(std::ceil(c.max.y));
    if (x1 <= x0 || y1 <= y0) return false;  // a scroll panel of no size shows nothing
    const SDL_Rect r{x0, frameSize_.y - y1, x1 - x0, y1 - y0};
    frameList_.setClip(&r);
    return true;
}

void Renderer::drawEntry(const DrawEntry& entry) {
    if (!setClip(entry)) return;
    if (const auto* image = dynamic_cast<const Image*>(entry.component))
        drawImage(*image, entry);
    else if (const auto* text = dynamic_cast<const Text*>(entry.component))
        drawText(*text, entry);
    else if (entry.drawable)
        entry.drawable->draw(*this, entry);
}

void Renderer::drawImage(const Image& image, const DrawEntry& entry) {
    const Transform& t = image.transform();
    const Sprite& sprite = entry.spriteOverride ? entry.spriteOverride : image.sprite;
    glm::vec4 r = t.rect();
    if (image.preserveAspect && sprite) r = fitAspect(r, sprite->nativeSize);
    const glm::mat4 toWorld = t.localToWorld();
    const ScreenQuad quad = ScreenQuad::of(toWorld, r);
    if (QuadDrawer::degenerate(quad)) return;

    glm::vec4 colour(glm::vec3(image.color) * glm::vec3(entry.tint), entry.alpha * entry.tint.a);
    SpriteCache::Drawn drawn;
    if (sprite) {
        drawn = sprites_->texture(sprite, pixelsOf(quad));
        if (!drawn.texture) return;
        // The placeholder stays magenta and white whatever the tint.
        if (drawn.placeholder) colour = glm::vec4(1.0f, 1.0f, 1.0f, colour.a);
    }
    QuadDrawer drawer(frameList_, frameSize_.y);
    const HeldPart part{drawn.size, drawn.held};
    if (image.type == Image::Type::Filled && image.fillAmount < 1.0f)
        drawer.drawTriangles(drawn.texture, quad, colour,
                             fillTriangles(image.fillMethod, image.fillOrigin, image.fillAmount,
                                           image.fillClockwise),
                             0, part);
    else
        drawer.draw(drawn.texture, quad, colour, drawn.exact ? drawn.size : glm::ivec2(0), false, 0,
                    part);
}

void Renderer::drawText(const Text& text, const DrawEntry& entry) {
    if (text.text.empty()) return;
    const Transform& t = text.transform();
    const glm::mat4 toWorld = t.localToWorld();
    const glm::vec2 scale = pixelsPerLocalUnit(toWorld);
    if (scale.x <= 1e-6f || scale.y <= 1e-6f) return;
    const glm::vec4 r = t.rect();
    const int pixelSize = int(std::lround(text.fontSize * scale.y));
    const int wrap = text.wrap ? std::max(1, int(std::lround(r.z * scale.x))) : 0;
    const TextCache::Rendered rendered =
        texts_->render(text.text, pixelSize, text.bold, wrap, horizontalOf(text.alignment));
    if (!rendered.texture) return;

    // Place the block of lines inside the rectangle as the alignment says.
    const glm::vec2 size{rendered.width / scale.x, rendered.height / scale.y};
    const int column = int(text.alignment) % 3, row = int(text.alignment) / 3;
    const float x = column == 0   ? r.x
                    : column == 1 ? r.x + (r.z - size.x) * 0.5f
                                  : r.x + r.z - size.x;
    const float y = row == 0 ? r.y + r.w - size.y : row == 1 ? r.y + (r.w - size.y) * 0.5f : r.y;
    const glm::vec4 colour(glm::vec3(text.color) * glm::vec3(entry.tint),
                           entry.alpha * entry.tint.a);
    QuadDrawer(frameList_, frameSize_.y)
        .draw(rendered.texture, ScreenQuad::of(toWorld, {x, y, size.x, size.y}), colour,
              {rendered.width, rendered.height}, true);
}

void Renderer::drawSprite(const Sprite& sprite, const ScreenQuad& quad, glm::vec4 colour) {
    if (QuadDrawer::degenerate(quad)) return;
    SpriteCache::Drawn drawn;
    if (sprite) {
        drawn = sprites_->texture(sprite, pixelsOf(quad));
        if (!drawn.texture) return;
        if (drawn.placeholder) colour = glm::vec4(1.0f, 1.0f, 1.0f, colour.a);
    }
    QuadDrawer(frameList_, frameSize_.y)
        .draw(drawn.texture, quad, colour, drawn.exact ? drawn.size : glm::ivec2(0), false, 0,
              {drawn.size, drawn.held});
}

void Renderer::drawPixels(const PixelBuffer& pixels, const ScreenQuad& quad, glm::vec4 colour) {
    if (QuadDrawer::degenerate(quad)) return;
    // A rewritten picture is copied whole over its quad even where only part
    // of it changed: SDL's clipped scaled copy samples from a rounded source
    // rectangle, so a redraw clipped to that part would not match the rest.
    if (SDL_Texture* texture = pixelTextures_->texture(pixels))
        QuadDrawer(frameList_, frameSize_.y)
            .draw(texture, quad, colour, glm::ivec2(0), false, pixels.version());
}

size_t Renderer::spriteTextureCount() const {
    return sprites_->textureCount();
}

long Renderer::pixelUploads() const {
    return pixelTextures_->uploads();
}

RgbImage Renderer::readPixels() const {
    RgbImage image;
    image.width = frameSize_.x;
    image.height = frameSize_.y;
    image.pixels.resize(size_t(image.width) * image.height * 3);
    if (picture_ && !targetKeepsPicture_) SDL_SetRenderTarget(target_, picture_);
    const SDL_Rect frame = frameRect();
    SDL_RenderSetViewport(target_, &frame);
    const int read = SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGB24,
                                          image.pixels.data(), image.width * 3);
    if (SDL_GetRenderTarget(target_)) {
        SDL_SetRenderTarget(target_, nullptr);
        const SDL_Rect shown{frameOffset_.x, frameOffset_.y, frameSize_.x, frameSize_.y};
        SDL_RenderSetViewport(target_, &shown);
    }
    if (read != 0) return {};
    return image;
}

}  // namespace engine
