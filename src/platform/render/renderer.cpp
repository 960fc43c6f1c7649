#include "platform/render/renderer.h"

#include <SDL2/SDL.h>

#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/transform.h"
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

}  // namespace

Renderer::Renderer(SDL_Renderer* target)
    : target_(target),
      sprites_(std::make_unique<SpriteCache>(target)),
      texts_(std::make_unique<TextCache>(target)),
      pixelTextures_(std::make_unique<PixelTextureCache>(target)) {
#if defined(__GLIBC__)
    // Each frame the draw list and the GL driver's command buffers are made
    // and freed; glibc would hand the freed top of the heap back to the
    // system every frame and page-fault it in again (measured: twice the
    // frame time on Mesa). Keep up to 32 MB of it for the next frame.
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
}

Renderer::~Renderer() = default;

void Renderer::setFrame(glm::ivec2 offset, glm::ivec2 size) {
    frameOffset_ = offset;
    frameSize_ = glm::max(size, glm::ivec2(1));
}

void Renderer::drawFrame(SceneManager& scenes) {
    SDL_RenderSetViewport(target_, nullptr);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(target_, &outW, &outH);
    const bool letterboxed = frameOffset_ != glm::ivec2(0) || frameSize_ != glm::ivec2(outW, outH);
    const glm::vec4 bg = kBackground * 255.0f;
    // Black bars around a letterboxed frame; one clear when the frame fills the target.
    if (letterboxed) {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
    }
    const SDL_Rect frame{frameOffset_.x, frameOffset_.y, frameSize_.x, frameSize_.y};
    SDL_RenderSetViewport(target_, &frame);
    SDL_SetRenderDrawColor(target_, Uint8(bg.r), Uint8(bg.g), Uint8(bg.b), 255);
    if (letterboxed)
        SDL_RenderFillRect(target_, nullptr);
    else
        SDL_RenderClear(target_);

    clipped_ = false;
    const ScreenCapture& capture = ScreenCapture::instance();
    for (const DrawEntry& entry : drawOrder(scenes))
        if (capture.shows(*entry.component)) drawEntry(entry);
    SDL_RenderSetClipRect(target_, nullptr);
    clipped_ = false;

    sprites_->endFrame();
    texts_->endFrame();
    pixelTextures_->endFrame();
    ++frame_;
}

bool Renderer::setClip(const DrawEntry& entry) {
    if (!entry.clip) {
        if (clipped_) SDL_RenderSetClipRect(target_, nullptr);
        clipped_ = false;
        return true;
    }
    const ScreenRect& c = *entry.clip;
    const int x0 = int(std::floor(c.min.x)), x1 = int(std::ceil(c.max.x));
    const int y0 = int(std::floor(c.min.y)), y1 = int(std::ceil(c.max.y));
    if (x1 <= x0 || y1 <= y0) return false;  // a scroll panel of no size shows nothing
    const SDL_Rect r{x0, frameSize_.y - y1, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(target_, &r);
    clipped_ = true;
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
    SDL_Texture* texture = nullptr;
    if (sprite) {
        bool placeholder = false;
        texture = sprites_->texture(sprite, r.w * pixelsPerLocalUnit(toWorld).y, &placeholder);
        if (!texture) return;
        // The placeholder stays magenta and white whatever the tint.
        if (placeholder) colour = glm::vec4(1.0f, 1.0f, 1.0f, colour.a);
    }
    QuadDrawer drawer(target_, frameSize_.y);
    if (image.type == Image::Type::Filled && image.fillAmount < 1.0f)
        drawer.drawTriangles(texture, quad, colour,
                             fillTriangles(image.fillMethod, image.fillOrigin, image.fillAmount,
                                           image.fillClockwise));
    else
        drawer.draw(texture, quad, colour);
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
    QuadDrawer(target_, frameSize_.y)
        .draw(rendered.texture, ScreenQuad::of(toWorld, {x, y, size.x, size.y}), colour, true);
}

void Renderer::drawSprite(const Sprite& sprite, const ScreenQuad& quad, glm::vec4 colour) {
    if (QuadDrawer::degenerate(quad)) return;
    SDL_Texture* texture = nullptr;
    if (sprite) {
        bool placeholder = false;
        texture =
            sprites_->texture(sprite, glm::length(quad.corners[3] - quad.corners[0]), &placeholder);
        if (!texture) return;
        if (placeholder) colour = glm::vec4(1.0f, 1.0f, 1.0f, colour.a);
    }
    QuadDrawer(target_, frameSize_.y).draw(texture, quad, colour);
}

void Renderer::drawPixels(const PixelBuffer& pixels, const ScreenQuad& quad, glm::vec4 colour) {
    if (QuadDrawer::degenerate(quad)) return;
    if (SDL_Texture* texture = pixelTextures_->texture(pixels))
        QuadDrawer(target_, frameSize_.y).draw(texture, quad, colour);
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
    const SDL_Rect frame{frameOffset_.x, frameOffset_.y, frameSize_.x, frameSize_.y};
    SDL_RenderSetViewport(target_, &frame);
    if (SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGB24, image.pixels.data(),
                             image.width * 3) != 0)
        return {};
    return image;
}

}  // namespace engine
