// Collider components: a shape placed by the object's transform, on the object's layer, that the
// scene's PhysicsScene answers queries and trigger contacts for. Shapes are local to the object
// (centre offset, size scaled by the object's scale); a PathCollider takes world points.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {

class PhysicsScene;

class Collider : public Component {
 public:
  bool isTrigger = false;
  glm::vec3 center{0.0f};

  // The collider's shape in world space now.
  [[nodiscard]] virtual ColliderShape WorldShape() const = 0;
  [[nodiscard]] ColliderId colliderId() const { return id_; }
  // True for colliders whose world shape changes only when told (not with the transform).
  [[nodiscard]] virtual bool setsOwnShape() const { return false; }
  void VisitFields(FieldVisitor& v) override {
    BRIGADE_FIELD(v, isTrigger);
    BRIGADE_FIELD(v, center);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsScene;
  ColliderId id_;
};

class SphereCollider final : public Collider {
 public:
  BRIGADE_COMPONENT(SphereCollider)
  float radius = 0.5f;
  [[nodiscard]] ColliderShape WorldShape() const override;
  void VisitFields(FieldVisitor& v) override {
    Collider::VisitFields(v);
    BRIGADE_FIELD(v, radius);
  }
};

class BoxCollider final : public Collider {
 public:
  BRIGADE_COMPONENT(BoxCollider)
  glm::vec3 size{1.0f};
  [[nodiscard]] ColliderShape WorldShape() const override;
  void VisitFields(FieldVisitor& v) override {
    Collider::VisitFields(v);
    BRIGADE_FIELD(v, size);
  }
};

// Upright by default (direction 1 = local Y); height includes the two end caps.
class CapsuleCollider final : public Collider {
 public:
  BRIGADE_COMPONENT(CapsuleCollider)
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  // 0 x, 1 y, 2 z
  [[nodiscard]] ColliderShape WorldShape() const override;
  void VisitFields(FieldVisitor& v) override {
    Collider::VisitFields(v);
    BRIGADE_FIELD(v, radius);
    BRIGADE_FIELD(v, height);
    BRIGADE_FIELD(v, direction);
  }
};

// A thin collider along world points (a drawn line): capsules between consecutive points.
class PathCollider final : public Collider {
 public:
  BRIGADE_COMPONENT(PathCollider)
  float radius = 0.15f;
  // Replaces the points (world space).
  void SetPoints(const std::vector<glm::vec3>& points);
  [[nodiscard]] const std::vector<glm::vec3>& points() const { return points_; }
  [[nodiscard]] ColliderShape WorldShape() const override;
  [[nodiscard]] bool setsOwnShape() const override { return true; }
  void VisitFields(FieldVisitor& v) override {
    Collider::VisitFields(v);
    BRIGADE_FIELD(v, radius);
  }

 private:
  std::vector<glm::vec3> points_;
};

}  // namespace engine
