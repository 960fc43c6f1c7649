#include "platform/services/consent_scene_presenter.h"

#include "platform/core/game_object.h"
#include "platform/services/overlay_builder.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {

namespace {
const glm::vec4 kDim{0, 0, 0, 0.6f};
const glm::vec4 kPanel{1, 1, 1, 1};
const glm::vec4 kInk{0.1f, 0.1f, 0.1f, 1};
const glm::vec4 kAccept{0.2f, 0.55f, 0.95f, 1};
const glm::vec4 kDecline{0.85f, 0.85f, 0.88f, 1};

void addChoice(GameObject& panel, const std::string& name, const std::string& label, float x,
               glm::vec4 colour, std::function<void()> onClick) {
    GameObject& button = overlay::makeRect(panel, name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                                           {360, 140}, {x, 60});
    overlay::addImage(button, colour);
    overlay::addButton(button, std::move(onClick));
    GameObject& text = overlay::makeFill(button, "Label");
    overlay::addText(text, label, 50, kInk);
}
}  // namespace

ConsentScenePresenter::ConsentScenePresenter() : target_(std::make_shared<ConsentService*>()) {}

ConsentScenePresenter::~ConsentScenePresenter() {
    *target_ = nullptr;
    if (overlay_) GameObject::destroy(overlay_.get());
}

void ConsentScenePresenter::build(ConsentService& consent) {
    *target_ = &consent;
    GameObject& root = overlay::makeCanvas("ConsentSdk", kSortingOrder);
    GameObject& dim = overlay::makeFill(root, "Dim");
    overlay::addImage(dim, kDim);  // takes every touch while the message is up
    GameObject& panel = overlay::makeRect(root, "Message", {0.5f, 0.5f}, {0.5f, 0.5f},
                                          {0.5f, 0.5f}, {900, 900});
    overlay::addImage(panel, kPanel);
    GameObject& text = overlay::makeRect(panel, "Text", {0, 1}, {1, 1}, {0.5f, 1}, {-80, 600},
                                         {0, -60});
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
    addChoice(panel, "Accept", "Accept", 200, kAccept, answer(true));
    addChoice(panel, "Decline", "Decline", -200, kDecline, answer(false));
    overlay_ = &root;
}

void ConsentScenePresenter::present(ConsentService& consent) {
    const bool up = consent.formShowing();
    if (up && !overlay_) build(consent);
    if (overlay_ && overlay_->activeSelf() != up) overlay_->setActive(up);
}

}  // namespace engine
