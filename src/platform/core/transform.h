#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Pose of a scene object in its parent's space, with the world pose derived.
// Every transform also carries the rectangle of a UI element (anchors, size,
// pivot); for non-UI objects the rectangle is simply unused.
//
// The local position is the single source of truth; the anchored position is
// the same point expressed relative to the anchor reference in the parent's
// rectangle.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Re-parents keeping the world pose unless told otherwise.
    void setParent(Transform* parent, bool keepWorldPose = true);
    bool isChildOf(const Transform& ancestor) const;
    // Finds a descendant by a "a/b/c" path of names.
    Transform* find(std::string_view path) const;

    // Local pose.
    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 p) { localPosition_ = p; }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat q) { localRotation_ = q; }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 s) { localScale_ = s; }
    glm::vec3 localEulerAngles() const;  // degrees
    void setLocalEulerAngles(glm::vec3 degrees);

    // World pose.
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 position() const;
    void setPosition(glm::vec3 world);
    glm::quat rotation() const;
    void setRotation(glm::quat world);
    glm::vec3 eulerAngles() const;  // degrees, world
    void setEulerAngles(glm::vec3 degrees);
    glm::vec3 lossyScale() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;

    // UI rectangle.
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(glm::vec2 a) { anchorMin_ = a; }
    void setAnchorMax(glm::vec2 a) { anchorMax_ = a; }
    void setAnchors(glm::vec2 min, glm::vec2 max) { anchorMin_ = min, anchorMax_ = max; }
    void setPivot(glm::vec2 p) { pivot_ = p; }
    void setSizeDelta(glm::vec2 s) { sizeDelta_ = s; }
    // The rectangle's size, from the anchors' spread in the parent plus sizeDelta.
    glm::vec2 rectSize() const;
    // The rectangle in local space: (x, y) of the lower-left corner and (w, h).
    glm::vec4 rect() const;
    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 p);

  private:
    friend class GameObject;
    glm::vec2 anchorReference() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
};

}  // namespace engine
