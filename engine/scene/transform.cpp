// Transform maths and hierarchy edits.
#include "engine/scene/transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

// The early return relies on a rule UpdateWorld keeps: a transform becomes clean only after its
// parent has, so below a stale one everything is already stale. Moving an object ten times between
// reads therefore walks its subtree once.
void Transform::MarkWorldDirty() {
  inverseDirty_ = true;
  if (worldDirty_) return;
  worldDirty_ = true;
  for (Transform* child : children_) child->MarkWorldDirty();
}

void Transform::UpdateWorld() const {
  // The rightmost factor acts first: a point is scaled, then rotated, then moved.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
  if (parent_) {
    // Asking the parent for its matrix also refreshes a stale parent, up to the root, which keeps
    // clean transforms under clean ancestors.
    world_ = parent_->localToWorldMatrix() * local;
    worldRotation_ = parent_->rotation() * localRotation_;
    // Multiplied per axis, ignoring rotation, so this is approximate when a turned child sits
    // under an unevenly scaled parent; only the matrix holds the resulting skew.
    worldScale_ = parent_->lossyScale() * localScale_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldDirty_ = false;
}

glm::mat4 Transform::localToWorldMatrix() const {
  if (worldDirty_) UpdateWorld();
  return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
  if (inverseDirty_) {
    worldInverse_ = glm::inverse(localToWorldMatrix());
    inverseDirty_ = false;
  }
  return worldInverse_;
}

glm::vec3 Transform::position() const {
  // Only the parent's matrix is needed, so reading the position right after moving this object
  // does not rebuild its own cache.
  return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
  SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(world, 1.0f)) : world);
}

glm::quat Transform::rotation() const {
  if (!parent_) return localRotation_;
  if (worldDirty_) UpdateWorld();
  return worldRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
  // World rotation is parent * local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  if (worldDirty_) UpdateWorld();
  return worldScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  // Closer than about 1e-6 units there is no direction to normalize, so the rotation stays as it
  // was.
  if (glm::dot(dir, dir) < 1e-12f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = worldUp;
  // Within about 0.8 degrees of up the cross product below nearly vanishes; with the default +Y,
  // +Z stands in for it.
  if (std::fabs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  glm::vec3 right = glm::normalize(glm::cross(up, dir));
  glm::vec3 realUp = glm::cross(dir, right);
  glm::mat3 m(right, realUp, dir);  // columns: local x, y, z in world space
  SetRotation(glm::quat_cast(m));
}

// Leaves the transform in neither a child list nor the root list; SetParent must place it in one
// straight afterwards.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_->childIndexesStale_ = true;
  parent_ = nullptr;
  MarkWorldDirty();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  assert(parent != this && (!parent || !parent->IsChildOf(*this)) && "a transform cannot be its own ancestor");
  if (parent == parent_) {
    if (parent) SetAsLastSibling();
    return;
  }
  // World values and activity are read before any link changes, since afterwards they would be
  // computed through the new parent.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  const bool wasActive = owner_.activeInHierarchy();
  Scene& scene = owner_.scene();
  if (parent_)
    DetachFromParent();
  else
    scene.RemoveRoot(&owner_);
  parent_ = parent;
  MarkWorldDirty();
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->childIndexesStale_ = true;
  } else
    scene.AddRoot(&owner_);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Undoes the parent's scale per axis: world 3 under a parent of 2 becomes local 1.5. A zero
    // parent axis cannot be divided out, so the world value is stored as it is.
    SetLocalScale(glm::vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                            ps.z != 0 ? worldScale.z / ps.z : worldScale.z));
  }
  // Runs last so that enable and disable handlers see the final parent and placement.
  scene.HierarchyActivityChanged(owner_, wasActive);
}

Transform& Transform::GetChild(int index) const {
  assert(index >= 0 && index < childCount() && "child index out of range");
  return *children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    if (parent_->childIndexesStale_) {
      // Renumbers all siblings in one pass, so asking each child in turn costs one walk until the
      // list changes again.
      for (size_t i = 0; i < parent_->children_.size(); ++i) parent_->children_[i]->siblingIndex_ = static_cast<int>(i);
      parent_->childIndexesStale_ = false;
    }
    return siblingIndex_;
  }
  const auto& list = owner_.scene().rootTransforms();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;  // root order is creation order
  auto& list = parent_->children_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // The index counts positions with this child already taken out. In A, B, C, moving A to 2 gives
  // B, C, A; a larger index is clamped to the same place.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  parent_->childIndexesStale_ = true;
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Find(std::string_view name) const {
  for (Transform* c : children_)
    if (c->owner_.name == name) return c;
  return nullptr;
}

// A transform counts as a child of itself, which SetParent's assert uses to refuse cycles.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

glm::quat Transform::QuatFromEuler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Transform::EulerFromQuat(const glm::quat& q) {
  glm::mat3 m = glm::mat3_cast(q);  // m[col][row]
  auto at = [&](int row, int col) { return m[col][row]; };
  // Rounding can push the sine just past 1, where asin would return NaN.
  float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {  // looking straight up or down: put the whole turn into y
    // Here y and z turn about the same axis and only their combination survives: (90, 30, 10)
    // reads back as (90, 20, 0).
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0;
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    // A tiny negative angle such as -0.0001 wraps to 359.9999, so it is snapped to 0.
    if (deg >= 359.9995f) deg = 0;
    return deg;
  };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

}  // namespace engine
