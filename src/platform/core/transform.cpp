/*
 * Keeps one local pose per transform and works out world poses and rectangle sizes by recursing
 * through the parents on every call. Nothing is cached, so a change to a parent reaches its
 * descendants at once, at a cost that grows with depth. Sibling order lives in the parent's
 * children_ list, or in the scene's root list when there is no parent, and re-parenting has to
 * update both that list and parent_.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace engine {

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : owner_.scene().roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The index counts places among the other siblings, because this one is taken out before clamping.
// Moving A to 1 in A, B, C gives B, A, C, and an index past the end puts it last.
void Transform::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : owner_.scene().roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// A transform counts as a child of itself, which setParent relies on to refuse itself as a parent.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Does nothing if the parent is unchanged or lies in this transform's own subtree, since such a
// cycle would make the recursive world lookups endless.
void Transform::setParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_ || (parent && parent->isChildOf(*this))) return;
    // Both values depend on the old parent chain, so they must be read before the links change.
    const glm::mat4 world = localToWorld();
    const bool wasActive = owner_.activeInHierarchy();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        owner_.scene().removeRoot(*this);
    }
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        owner_.scene().addRoot(*this);
    if (keepWorldPose) {
        // Solves parent * local = world for the new parent. Only scale, rotation and position have
        // fields to go in; any skew that decompose finds is dropped.
        const glm::mat4 local = parent_ ? parent_->worldToLocal() * world : world;
        glm::vec3 skew;
        glm::vec4 perspective;
        glm::decompose(local, localScale_, localRotation_, localPosition_, skew, perspective);
    }
    GameObject::onHierarchyActivityChanged(owner_, wasActive);
}

// An empty path gives this transform itself. Each step follows the first child with the name and
// never backtracks: if two children are called "a" and only the second holds "b", "a/b" gives
// null.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : at->children_)
            if (c->owner_.name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

glm::vec3 Transform::localEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation_));
}

void Transform::setLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = glm::quat(glm::radians(degrees));
}

// Points are scaled first, then rotated, then moved, and after that go through the parent's
// matrix.
glm::mat4 Transform::localToWorld() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorld() * m : m;
}

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->localToWorld() * glm::vec4(localPosition_, 1.0f))
                   : localPosition_;
}

void Transform::setPosition(glm::vec3 world) {
    localPosition_ = parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Undoes the parent's rotation first, so that rotation(), which multiplies it back in, returns the
// requested value.
void Transform::setRotation(glm::quat world) {
    localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const {
    return glm::degrees(glm::eulerAngles(rotation()));
}

void Transform::setEulerAngles(glm::vec3 degrees) {
    setRotation(glm::quat(glm::radians(degrees)));
}

// Multiplies scales axis by axis and ignores rotations between the levels, so it is only
// approximate when a rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

// With a parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 400 * 0.5 +
// 20 = 220. When both anchors coincide, the size is sizeDelta alone.
glm::vec2 Transform::rectSize() const {
    if (!parent_) return sizeDelta_;
    return parent_->rectSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

glm::vec4 Transform::rect() const {
    // The pivot is the local origin: a width of 100 with pivot 0.25 puts the left edge at -25.
    const glm::vec2 size = rectSize();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent's local space that the anchored position is measured from.
glm::vec2 Transform::anchorReference() const {
    if (!parent_) return glm::vec2(0.0f);
    const glm::vec4 pr = parent_->rect();
    const glm::vec2 parentMin{pr.x, pr.y}, parentSize{pr.z, pr.w};
    // The pivot picks a point between the two anchors: anchors 0 and 1 with pivot 0.5 give the
    // parent's middle.
    const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentMin + parentSize * anchor;
}

glm::vec2 Transform::anchoredPosition() const {
    return glm::vec2(localPosition_) - anchorReference();
}

// Depth (z) is kept. The result is stored as a local position, so anchors, pivot and parent size
// should be settled first; changing them later shifts the anchored position, not the object.
void Transform::setAnchoredPosition(glm::vec2 p) {
    const glm::vec2 local = anchorReference() + p;
    localPosition_.x = local.x;
    localPosition_.y = local.y;
}

}  // namespace engine
