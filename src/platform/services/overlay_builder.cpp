/*
 * Builds overlay objects in steps: a root canvas, rectangles below it, then an image, label or
 * button on a rectangle. Each helper returns a reference to what it made, so callers can set
 * further fields.
 */
#include "platform/services/overlay_builder.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine::overlay {

GameObject& makeCanvas(const std::string& name, int sortingOrder) {
    // The persistent scene keeps the canvas alive when the game changes scenes; children made by
    // makeRect join their parent's scene and so survive too.
    Scene& survivors = Engine::current().scenes().persistentScene();
    GameObject& root = GameObject::create(survivors, name);
    auto& canvas = root.addComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return root;
}

GameObject& makeRect(GameObject& parent, const std::string& name, glm::vec2 anchorMin,
                     glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 size, glm::vec2 position) {
    GameObject& o = GameObject::create(parent.scene(), name, &parent.transform());
    Transform& t = o.transform();
    t.setAnchors(anchorMin, anchorMax);
    t.setPivot(pivot);
    t.setSizeDelta(size);
    t.setAnchoredPosition(position);
    return o;
}

GameObject& makeFill(GameObject& parent, const std::string& name) {
    // With the anchors on opposite corners, a zero size delta means exactly the parent's size.
    return makeRect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
}

Image& addImage(GameObject& o, glm::vec4 colour) {
    auto& image = o.addComponent<Image>();
    image.color = colour;
    return image;
}

Text& addText(GameObject& o, const std::string& text, int fontSize, glm::vec4 colour) {
    auto& label = o.addComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = colour;
    return label;
}

Button& addButton(GameObject& o, std::function<void()> onClick) {
    auto& button = o.addComponent<Button>();
    // The graphic is looked up once, now, so add the image or text before the button.
    button.targetGraphic = o.getComponent<Graphic>();
    button.onClick.addListener(std::move(onClick));
    return button;
}

}  // namespace engine::overlay
