#pragma once

#include "platform/data/assets.h"
#include "platform/ui/graphic.h"

namespace engine {

// A sprite drawn over the rectangle, optionally filled part-way.
class Image : public Graphic {
  public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };
    // Origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
    // Radial360 Bottom 0, Right 1, Top 2, Left 3; Radial90 corner BL 0, TL 1, TR 2, BR 3.
    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void setFillAmount(float f) { fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    static void reflect(Reflector<Image>& r);
};

}  // namespace engine
