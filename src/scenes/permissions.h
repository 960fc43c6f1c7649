#pragma once

#include "platform/core/component.h"
#include "platform/data/reflection_fwd.h"

namespace game {

// Asks for leave to write to the device's storage every time its object is
// switched on, so that pictures can be saved to the gallery. The request is
// made whatever the answer to the question before it.
class Permissions : public engine::Behaviour {
  public:
    static constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    void OnEnable() override;

    static void reflect(engine::Reflector<Permissions>&) {}
};

}  // namespace game
