#pragma once
// Small helpers the stand-ins use to build what they draw: a canvas of its
// own among the survivors of scene changes, and plain rectangles, labels and
// buttons in it.

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/core/game_object.h"

namespace engine {

class Image;
class Text;
class Button;

namespace overlay {

// A root object with a canvas drawn above the game's own canvases.
GameObject& makeCanvas(const std::string& name, int sortingOrder);
// A child rectangle anchored in its parent (anchors and pivot in 0..1).
GameObject& makeRect(GameObject& parent, const std::string& name, glm::vec2 anchorMin,
                     glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 size, glm::vec2 position = {});
// A rectangle that fills its parent.
GameObject& makeFill(GameObject& parent, const std::string& name);
Image& addImage(GameObject& o, glm::vec4 colour);
Text& addText(GameObject& o, const std::string& text, int fontSize, glm::vec4 colour);
Button& addButton(GameObject& o, std::function<void()> onClick);

}  // namespace overlay
}  // namespace engine
