/*
 * Builds the consent message on its own canvas the first time a form is up, then shows or hides
 * that same overlay to match the service at each present(). A button press goes through target_, a
 * shared cell holding the service pointer, to answerForm(). The next present() finds the form gone
 * and hides the overlay.
 */
#include "platform/services/consent_scene_presenter.h"

#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/services/overlay_builder.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {

namespace {
const glm::vec4 kDim{0.416f, 0.106f, 0.302f, 0.55f};  // plum veil
const glm::vec4 kInk{0.416f, 0.106f, 0.302f, 1};

Image& addPicture(GameObject& o, const std::string& sprite) {
    Image& image = overlay::addImage(o, glm::vec4(1));
    image.sprite = Assets::instance().sprite(sprite);
    return image;
}

// x is the button's horizontal offset from the panel's middle. With 360-wide buttons at 200 and
// -200 they span 20 to 380 and -380 to -20, leaving a gap of 40 between them.
void addChoice(GameObject& panel, const std::string& name, const std::string& label, float x,
               const std::string& sprite, glm::vec4 ink, std::function<void()> onClick) {
    GameObject& button =
        overlay::makeRect(panel, name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {360, 140}, {x, 60});
    addPicture(button, sprite);
    overlay::addButton(button, std::move(onClick));
    GameObject& text = overlay::makeFill(button, "Label");
    overlay::addText(text, label, 50, ink);
}
}  // namespace

ConsentScenePresenter::ConsentScenePresenter() : target_(std::make_shared<ConsentService*>()) {}

// Nulls the shared cell first, so a callback that has already locked it does not reach the service
// through it.
ConsentScenePresenter::~ConsentScenePresenter() {
    *target_ = nullptr;
    if (overlay_) GameObject::destroy(overlay_.get());
}

void ConsentScenePresenter::build(ConsentService& consent) {
    *target_ = &consent;
    GameObject& root = overlay::makeCanvas("ConsentSdk", kSortingOrder);
    GameObject& dim = overlay::makeFill(root, "Dim");
    overlay::addImage(dim, kDim);  // takes every touch while the message is up
    GameObject& panel =
        overlay::makeRect(root, "Message", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 900});
    addPicture(panel, "ads/consent_panel.svg");
    GameObject& text =
        overlay::makeRect(panel, "Text", {0, 1}, {1, 1}, {0.5f, 1}, {-100, 300}, {0, -380});
    overlay::addText(text,
                     "Beauty Atelier asks for your consent to use your data for personalised "
                     "ads and to measure how ads perform.",
                     46, kInk);
    std::weak_ptr<ConsentService*> weak = target_;
    auto answer = [weak](bool accept) {
        return [weak, accept] {
            if (auto t = weak.lock(); t && *t) (*t)->answerForm(accept);
        };
    };
    addChoice(panel, "Accept", "Accept", 200, "ads/button_accept.svg", kInk, answer(true));
    addChoice(panel, "Decline", "Decline", -200, "ads/button_decline.svg", kInk, answer(false));
    overlay_ = &root;
}

void ConsentScenePresenter::present(ConsentService& consent) {
    const bool up = consent.formShowing();
    if (up && !overlay_) build(consent);
    // Compared first, so setActive() is called when the state changes and not on every frame.
    if (overlay_ && overlay_->activeSelf() != up) overlay_->setActive(up);
}

}  // namespace engine
