#pragma once

// Internal to the renderer: turns screen quads into SDL draw calls.

#include <SDL2/SDL.h>

#include <glm/glm.hpp>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/ui/image.h"

namespace engine {

// The visible part of a filled picture as triangles in its unit square
// ((0,0) bottom-left, (1,1) top-right), three points a triangle. Empty when
// nothing shows.
std::vector<glm::vec2> fillTriangles(Image::FillMethod method, int origin, float amount,
                                     bool clockwise);

// The part of a picture a texture holds: a picture `whole` pixels big, of
// which the texture is the `held` rectangle (top-left origin) inside its
// clear border. Nothing held means the texture is the whole picture.
struct HeldPart {
    glm::ivec2 whole{0};
    SDL_Rect held{0, 0, 0, 0};
    bool cut() const {
        return held.w > 0 && held.h > 0 &&
               (held.x != 0 || held.y != 0 || held.w != whole.x || held.h != whole.y);
    }
};

// Draws `texture` (or a plain colour when null) over the quad, into the
// frame's draw list; `frameHeight` flips the lower-left screen space into
// SDL's top-left one.
class QuadDrawer {
  public:
    QuadDrawer(DrawList& list, int frameHeight) : list_(list), frameHeight_(frameHeight) {}

    // The whole picture over the quad. A texture made for the quad's size
    // passes its `pixels`: an upright quad then copies it unscaled, centred
    // on whole pixels (sharp, and the cheapest copy there is); `snap` puts
    // it on the nearest pixel (text).
    // `contentVersion` tells a rewritten texture's pictures apart; `part`
    // places a texture that holds only part of its picture.
    void draw(SDL_Texture* texture, const ScreenQuad& quad, glm::vec4 colour,
              glm::ivec2 pixels = glm::ivec2(0), bool snap = false, uint64_t contentVersion = 0,
              const HeldPart& part = {});
    // Part of the picture: triangles in its unit square.
    void drawTriangles(SDL_Texture* texture, const ScreenQuad& quad, glm::vec4 colour,
                       const std::vector<glm::vec2>& unitTriangles, uint64_t contentVersion = 0,
                       const HeldPart& part = {});

    // True when the quad has (almost) no area: edge-on pictures draw nothing.
    static bool degenerate(const ScreenQuad& quad);

  private:
    bool upright(const ScreenQuad& quad) const;
    static bool squareOnScreen(const ScreenQuad& quad);
    DrawList& list_;
    int frameHeight_;
};

}  // namespace engine
