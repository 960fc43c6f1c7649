#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/render/screen_capture.h"

namespace engine {

class GameObject;
class Image;
class Scene;
class SceneManager;
class Text;
struct DrawEntry;
class SpriteCache;
class TextCache;
class PixelTextureCache;
class DrawOrder;

// Draws the UI of every live scene through an SDL renderer: the window's
// (GPU or software) or a software surface's, with the same code either way.
// The frame is the 9:16 viewport inside the target; everything else stays
// black (the letterbox).
class Renderer : public Painter {
  public:
    // Draws on `target` (not owned; must outlive the renderer).
    explicit Renderer(SDL_Renderer* target);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Where the frame sits in the target, in target pixels (top-left origin).
    void setFrame(glm::ivec2 offset, glm::ivec2 size);
    glm::ivec2 screenSize() const override { return frameSize_; }

    // A renderer that draws every frame (the window) keeps its frames even:
    // it makes a newly loaded scene's pictures, shown or not yet, before its
    // first frame, and scales a picture whose size is changing until the
    // size holds. One that draws on demand (headless) makes each size as drawn.
    void setDrawsEveryFrame(bool on);

    // Draws every scene's UI in draw order. Only what changed since the last
    // frame is drawn again where the target keeps its picture; false, with
    // nothing drawn, when nothing on screen changed.
    bool drawFrame(SceneManager& scenes);
    // Whether the target still holds the last frame when the next one starts
    // (a software surface does; a GPU's back buffer after a present does not).
    void setTargetKeepsPicture(bool keeps) { targetKeepsPicture_ = keeps; }
    // The next frame is drawn whole (the target lost its picture).
    void invalidate() { wholeFrameStale_ = true; }
    // What the last frame drawn covered on the target, in target pixels
    // (the whole target when it was drawn whole).
    const SDL_Rect& lastDrawnArea() const { return drawnArea_; }
    // The frame as drawn (reads back from the target).
    RgbImage readPixels() const;

    void drawSprite(const Sprite& sprite, const ScreenQuad& quad, glm::vec4 colour) override;
    void drawPixels(const PixelBuffer& pixels, const ScreenQuad& quad, glm::vec4 colour) override;

    // The camera's background colour inside the frame.
    static constexpr glm::vec4 kBackground{0.23f, 0.08f, 0.19f, 1.0f};

    SpriteCache& sprites() { return *sprites_; }
    // Cache figures for tests and benchmarks.
    size_t spriteTextureCount() const;
    long pixelUploads() const;
    PixelTextureCache& pixelTextures() { return *pixelTextures_; }
    SDL_Renderer* target() const { return target_; }

  private:
    // The sprite cache's budget, in full screens of pixels.
    static constexpr size_t kSpriteScreens = 16;

    void prepareNewScenes(SceneManager& scenes);
    bool prepareShown(const Scene& scene);
    void prepareHidden(const Scene& scene);
    bool prepare(const Image& image);
    void lookAhead(SceneManager& scenes);
    void keepWantedArt();
    static std::pair<int, int> nearness(const GameObject& object);
    static std::vector<const Image*> hiddenPictures(const Scene& scene);
    static std::optional<glm::vec2> drawnPixels(const Image& image);
    void clearWholeTarget();
    void clearRegion(const SDL_Rect& region);
    SDL_Texture* keptPicture();
    void showPicture(SDL_Texture* picture);
    SDL_Rect frameRect() const;
    void drawEntry(const DrawEntry& entry);
    void drawImage(const Image& image, const DrawEntry& entry);
    void drawText(const Text& text, const DrawEntry& entry);
    bool setClip(const DrawEntry& entry);

    SDL_Renderer* target_;
    glm::ivec2 frameOffset_{0};
    glm::ivec2 frameSize_{1};
    long frame_ = 0;
    bool drawsEveryFrame_ = false;
    bool lookAheadDue_ = false;
    bool targetKeepsPicture_ = true;
    bool wholeFrameStale_ = true;
    SDL_Rect drawnArea_{0, 0, 0, 0};
    DrawList frameList_;  // this frame's draw calls, then the last frame's
    DrawList lastList_;
    SDL_Texture* picture_ = nullptr;      // the frame, where the target does not keep it
    std::vector<Scene*> preparedScenes_;  // the live scenes whose art is made
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<PixelTextureCache> pixelTextures_;
    std::unique_ptr<DrawOrder> drawOrder_;  // its storage kept from frame to frame
};

}  // namespace engine
