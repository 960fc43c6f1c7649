#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/events.h"
#include "platform/data/reflection_fwd.h"

namespace demo {

class DemoTarget;

// The demo's make-up brush. It follows the finger while dragged, tilted in
// the hand; let go over a target that takes it, the target plays its
// choreography; either way it then glides back to where it rests.
class DemoTool : public engine::Behaviour,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    float tilt = -20.0f;          // degrees about z while held
    float returnSeconds = 0.35f;  // the glide back to rest

    bool held() const { return held_; }
    // The target under the tool's trigger area, if any.
    DemoTarget* over() const { return over_.get(); }

    void Start() override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<DemoTool>& r);

  private:
    void goHome();

    glm::vec3 home_{0.0f};
    bool held_ = false;
    engine::Ref<DemoTarget> over_;
};

}  // namespace demo
