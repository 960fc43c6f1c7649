/*
 * Fills the liveness cell at construction and empties it at destruction, so Refs that outlive the
 * object read null.
 */
#include "platform/core/object.h"

namespace engine {

Object::Object() : cell_(std::make_shared<ObjectCell>()) {
    cell_->object = this;
}

Object::~Object() {
    cell_->object = nullptr;
}

}  // namespace engine
