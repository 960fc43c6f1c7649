#pragma once

#include <glm/glm.hpp>
#include <map>

#include "platform/core/component.h"
#include "platform/data/assets.h"
#include "platform/data/reflection_fwd.h"
#include "platform/scratch/scratch_mask.h"
#include "platform/scratch/sprite_pixels.h"

namespace engine {

// A picture the player rubs with a held finger or a carried tool: where it is
// rubbed in Erase mode the picture goes, in Restore mode it comes back.
// Filling scratches the whole picture away, clearing brings all of it back.
//
// The card follows every pointer that is held down over its rectangle while
// it is enabled, whatever the pointer pressed on (the player usually carries
// a tool over it). Its picture is drawn by a ScratchCardImage on the same
// object; the sprite's opaque part decides which cells count for progress.
class ScratchCard : public Behaviour {
  public:
    ScratchMode Mode = ScratchMode::Erase;
    Sprite sprite;
    float BrushSize = 40.0f;  // brush radius in canvas pixels at scale 1 x 1
    glm::vec2 BrushScale{1.0f};
    float CellSize = 8.0f;  // canvas pixels a mask cell is wide and tall
    // Canvas pixels of the picture's rim that do not count for progress: the
    // thin corners of a shape a brush cannot reach without leaving it.
    float CountedInset = 0.0f;
    // Fill and clear wipe out what the player rubbed, so they need leave.
    bool ResetAllowed = false;

    void SetMode(ScratchMode mode) { Mode = mode; }
    void SetBrushScale(glm::vec2 s) { BrushScale = s; }
    void SetResetAllowed(bool allowed) { ResetAllowed = allowed; }
    void FillInstantly();
    void ClearInstantly();
    // The card shows soon: its picture is drawn on a worker thread now, and
    // the frame that first needs it takes it instead of drawing it.
    void PrepareAhead();

    // Rubs along a stroke between two screen points (one point: a dab), as a
    // held pointer does; works whether or not the card is enabled.
    void ScratchAt(glm::vec2 screenFrom, glm::vec2 screenTo);

    // Share of the counted picture scratched away, 0 to 1.
    float scratchedShare();
    const ScratchMask& mask();
    // The picture at the resolution the mask was built for (may be empty).
    const SpritePixels& picture();

    void Awake() override { prepare(); }
    void Update() override;
    void OnDisable() override { lastCell_.clear(); }
    void afterClone(const Component&) override;

    static void reflect(Reflector<ScratchCard>& r);

  private:
    // Builds the mask for the rectangle and sprite when either changed.
    void prepare();
    bool toCells(glm::vec2 screen, glm::vec2& cell) const;
    // Whether the cell at `uv` lies inside the picture, CountedInset from its rim.
    bool counts(glm::vec2 uv, glm::vec2 size) const;
    glm::vec2 brushInCells() const;
    int pictureHeight() const;

    ScratchMask mask_;
    SpritePixels picture_;
    SpritePixelsAhead ahead_;
    glm::vec2 builtSize_{-1.0f};
    float builtCell_ = 0.0f;
    float builtInset_ = 0.0f;
    Sprite builtSprite_;
    std::map<int, glm::vec2> lastCell_;  // per held pointer
};

}  // namespace engine
