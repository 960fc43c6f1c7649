/*
 * Turns strings into white textures with SDL_ttf and keeps them for reuse, keyed by text, pixel
 * size, weight, wrap width and alignment. A render() that misses gets its font through font(),
 * uploads the result and stamps it with the current frame. endFrame() advances that frame count
 * and now and then frees entries whose stamp is old, so it must run once a frame.
 */
#include "platform/render/text_cache.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/render/draw_list.h"

namespace engine {

namespace {
constexpr long kUnusedFrames = 120;
constexpr int kMaxPixelSize = 512;
}  // namespace

TextCache::TextCache(SDL_Renderer* target) : target_(target) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_ && Engine::exists())
        log().error(std::string("text cannot be drawn: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_)
        if (e.rendered.texture) SDL_DestroyTexture(e.rendered.texture);
    // Fonts have to be closed before TTF_Quit() shuts the library down.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
    if (!f && Engine::exists())
        log().designerError(std::string("font missing: ") + (bold ? kBoldFont : kRegularFont) +
                            " (" + TTF_GetError() + ")");
    // A failed open is stored as null too, so a missing font is reported once per size and weight.
    return fonts_[key] = f;
}

TextCache::Rendered TextCache::render(const std::string& text, int pixelSize, bool bold,
                                      int wrapWidth, Align align) {
    if (!ttfReady_ || text.empty() || pixelSize < 1) return {};
    // Clamped before the key is built: sizes 600 and 900 share the entry for 512.
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    const std::tuple<std::string_view, int, bool, int, int> wanted{
        text, pixelSize, bold, std::max(wrapWidth, 0), int(align)};
    if (auto it = entries_.find(wanted); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.rendered;
    }
    // Stored before drawing, so a text that fails stays as an empty entry and is not retried each
    // frame.
    Entry& e = entries_[Key{text, pixelSize, bold, std::max(wrapWidth, 0), int(align)}];
    e.lastUsed = frame_;
    ++changes_;
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return {};
    // The font is shared by all alignments, so this is set before each drawing.
    TTF_SetFontWrappedAlign(f, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    Uint32(std::max(wrapWidth, 0)));
    if (!s) return {};
    e.rendered.texture = SDL_CreateTextureFromSurface(target_, s);
    e.rendered.width = s->w;
    e.rendered.height = s->h;
    SDL_FreeSurface(s);
    if (e.rendered.texture) {
        stampNewTexture(e.rendered.texture);
        SDL_SetTextureBlendMode(e.rendered.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.rendered.texture, SDL_ScaleModeLinear);
    }
    return e.rendered;
}

void TextCache::endFrame() {
    ++frame_;
    // Sweeping every 60 frames, an entry last used at frame 10 survives frame 120 (age 110) and
    // goes at 180 (age 170).
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();)
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = entries_.erase(it);
            ++changes_;
        } else {
            ++it;
        }
}

}  // namespace engine
