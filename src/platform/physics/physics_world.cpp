/*
 * Rebuilds the world shapes from the live scenes on each step, finds the overlapping pairs and
 * passes them to the contacts, which then call the handlers. Nothing in the shapes outlives a
 * step; what lasts between steps is held by the contacts.
 */
#include "platform/physics/physics_world.h"

#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/world_shapes.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : shapes_(std::make_unique<WorldShapes>()) {}

// Defined here because the unique_ptr needs the complete WorldShapes type to delete it, and the
// header only declares it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(SceneManager& scenes) {
    shapes_->clear();
    for (Scene* scene : scenes.scenes())
        if (scene && scene->live())
            for (Transform* root : scene->roots()) gather(root->gameObject());
    // Must precede the touches: a pair not touched between here and deliver counts as ended.
    contacts_.beginStep();
    for (const WorldShapes::Pair& pair : shapes_->findOverlaps())
        contacts_.touch(*shapes_->areas()[pair.first].collider,
                        *shapes_->areas()[pair.second].collider);
    // The shapes point at areas that handlers may destroy: drop them first.
    shapes_->clear();
    contacts_.deliver();
}

// Walks the active part of the hierarchy, parents before children.
void PhysicsWorld::gather(GameObject& object) {
    // Returning here skips the children too, so an inactive parent silences its whole subtree.
    if (!object.activeSelf()) return;
    bool mapped = false;
    glm::mat4 localToWorld(1.0f);
    for (auto& component : object.components()) {
        auto* collider = component->asCollider();
        if (!collider || !collider->enabled()) continue;
        if (!mapped) {
            localToWorld = object.transform().localToWorld();
            mapped = true;
        }
        shapes_->beginArea(*collider, localToWorld);
        collider->addShape(*shapes_);
        shapes_->endArea();
    }
    for (Transform* child : object.transform().children()) gather(child->gameObject());
}

}  // namespace engine
