/*
 * Holds a label's content and layout settings as plain data.
 */
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace engine {

// A label drawn with DejaVu Sans inside the rectangle.
class Text : public Graphic {
  public:
    // Numbered by row times three plus column: LowerCenter is 2 * 3 + 1 = 7.
    enum class Alignment {
        UpperLeft = 0,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    int fontSize = 40;
    bool bold = false;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;

    // Labels let pointer hits through unless raycastTarget is set again afterwards.
    Text() { raycastTarget = false; }
    static void reflect(Reflector<Text>& r);
};

}  // namespace engine
