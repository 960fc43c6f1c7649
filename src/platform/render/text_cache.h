#pragma once

// Internal to the renderer: fonts and rendered text textures.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

// Text drawn once in white with DejaVu Sans and kept as a texture; the
// renderer tints it with the text's colour. Entries nobody drew for a while
// are freed, so a counting score does not fill memory.
class TextCache {
  public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    enum class Align { Left, Center, Right };
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit TextCache(SDL_Renderer* target);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `pixelSize` is the font size on screen; `wrapWidth` 0 breaks only at
    // newlines. An empty texture when there is nothing to draw.
    Rendered render(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align);
    void endFrame();
    // Texts rendered or freed so far.
    long changes() const { return changes_; }

  private:
    using Key = std::tuple<std::string, int, bool, int, int>;
    struct Entry {
        Rendered rendered;
        long lastUsed = 0;
    };

    TTF_Font* font(int pixelSize, bool bold);

    SDL_Renderer* target_;
    bool ttfReady_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    // Looked up by a view of the text, so a steady frame copies no strings.
    std::map<Key, Entry, std::less<>> entries_;
    long frame_ = 0;
    long changes_ = 0;
};

}  // namespace engine
