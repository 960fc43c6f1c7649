/*
 * Lets the normal renderer draw into an in-memory ARGB surface instead of a window; when setup
 * fails, renderer_ stays null, so draw() does nothing and readPixels() returns a default image.
 */
#include "platform/render/headless_surface.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace engine {

HeadlessSurface::HeadlessSurface(glm::ivec2 size) : size_(glm::max(size, glm::ivec2(1))) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size_.x, size_.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Catches both failures, since a missing surface leaves sdlRenderer_ null too; a surface
    // already made is still freed by the destructor.
    if (!sdlRenderer_) {
        error_ = std::string("cannot make an off-screen picture: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    renderer_->setFrame(glm::ivec2(0), size_);
}

HeadlessSurface::~HeadlessSurface() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessSurface::draw(SceneManager& scenes) {
    if (renderer_) renderer_->drawFrame(scenes);
}

RgbImage HeadlessSurface::readPixels() const {
    if (!renderer_) return {};
    return renderer_->readPixels();
}

}  // namespace engine
