#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/renderer.h"

struct SDL_Surface;

namespace engine {

class SceneManager;

// An off-screen software picture the renderer draws on: headless runs,
// tests and screenshots without a display. Same drawing code as the window.
class HeadlessSurface {
  public:
    explicit HeadlessSurface(glm::ivec2 size);
    ~HeadlessSurface();
    HeadlessSurface(const HeadlessSurface&) = delete;
    HeadlessSurface& operator=(const HeadlessSurface&) = delete;

    bool ready() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    glm::ivec2 size() const { return size_; }

    // Draws the scenes' UI (the screen size must match: see Screen::setSize).
    void draw(SceneManager& scenes);
    RgbImage readPixels() const;
    Renderer& renderer() { return *renderer_; }

  private:
    glm::ivec2 size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string error_;
};

}  // namespace engine
