// Placement of a scene object: local position, rotation and scale under an ordered list of
// children. Rotation reads and writes as Euler degrees applied Z, then X, then Y (yaw last),
// world up is +Y and an object's forward is its local +Z. World placement is cached and
// recomputed only after the object or an ancestor moved.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] GameObject& gameObject() const { return owner_; }

  // Local placement relative to the parent.
  [[nodiscard]] const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkWorldDirty();
  }
  [[nodiscard]] const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q) {
    localRotation_ = q;
    MarkWorldDirty();
  }
  [[nodiscard]] glm::vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
  [[nodiscard]] const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkWorldDirty();
  }

  // World placement.
  [[nodiscard]] glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  [[nodiscard]] glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  [[nodiscard]] glm::vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  [[nodiscard]] glm::vec3 lossyScale() const;
  [[nodiscard]] glm::mat4 localToWorldMatrix() const;
  [[nodiscard]] glm::mat4 worldToLocalMatrix() const;
  [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
  [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
  [[nodiscard]] glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  [[nodiscard]] glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  [[nodiscard]] glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  // Turns the forward axis toward a world point, keeping worldUp as up where possible.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  // Hierarchy. Children are kept in order; indexes are zero-based.
  [[nodiscard]] Transform* parent() const { return parent_; }
  // Moves under a new parent (null: the scene root), appended last. With worldPositionStays the
  // world placement is kept, otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  // The child at index (asserted in range).
  [[nodiscard]] Transform& GetChild(int index) const;
  [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // First direct child with the name, or null.
  [[nodiscard]] Transform* Find(std::string_view name) const;
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

  static glm::quat QuatFromEuler(const glm::vec3& degrees);
  // Euler degrees in [0, 360) for the Z, X, Y convention above.
  static glm::vec3 EulerFromQuat(const glm::quat& q);

 private:
  friend class Scene;
  void DetachFromParent();
  // Marks this placement and every descendant's as stale. A stale transform's descendants are
  // all stale too, so the walk stops at one that already is.
  void MarkWorldDirty();
  // Recomputes the cached world placement from the parent's.
  void UpdateWorld() const;

  GameObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;       // structural link kept by the scene
  std::vector<Transform*> children_;  // structural links; the scene owns the objects
  // Cached world placement; valid while worldDirty_ is false (the inverse while inverseDirty_ is).
  mutable glm::mat4 world_{1.0f};
  mutable glm::mat4 worldInverse_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 worldScale_{1.0f};
  mutable bool worldDirty_ = true;
  mutable bool inverseDirty_ = true;
  // Position among the parent's children; renumbered on the next query after the parent's
  // list changed (childIndexesStale_ is kept by the parent).
  mutable int siblingIndex_ = 0;
  mutable bool childIndexesStale_ = true;
};

}  // namespace engine
