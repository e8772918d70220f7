// Navigation as components: a walkable floor for a board, obstacles that can be switched off, and
// agents that walk their object on it. Obstacles and agents use the NavMeshSurface found among
// their ancestors, else the scene's surface made last.
#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_floor.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {

class NavMeshSurface final : public Component {
 public:
  BRIGADE_COMPONENT(NavMeshSurface)
  glm::vec2 min{-10.0f, -15.0f};  // walkable rectangle on XZ, world units
  glm::vec2 max{10.0f, 15.0f};
  float height = 0.0f;
  float cellSize = 0.25f;
  float agentRadius = 0.3f;

  // The floor (made on Awake).
  [[nodiscard]] NavFloor* floor() const { return floor_.get(); }
  // The surface for an object: an ancestor's, else the scene's latest.
  static NavMeshSurface* For(GameObject& object);

  void VisitFields(FieldVisitor& v) override {
    BRIGADE_FIELD(v, min);
    BRIGADE_FIELD(v, max);
    BRIGADE_FIELD(v, height);
    BRIGADE_FIELD(v, cellSize);
    BRIGADE_FIELD(v, agentRadius);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<NavFloor> floor_;
};

// A box (size x, z) or, with shape "Cylinder", a circle of radius, centred on the object.
class NavMeshObstacle final : public Component {
 public:
  BRIGADE_COMPONENT(NavMeshObstacle)
  enum class Shape { Box, Cylinder };
  Shape shape = Shape::Box;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  float radius = 0.5f;

  void VisitFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void Place();
  Ref<NavMeshSurface> surface_;
  NavObstacleId id_{};
  bool added_ = false;
  glm::vec3 placedAt_{0.0f};
  float placedYaw_ = 0;
};

// Walks its object toward a destination, around obstacles. The arrival readings behave as game
// code expects: pathPending() for one frame after SetDestination, then hasPath() and velocity()
// while walking; once within stoppingDistance it stops (velocity exactly zero, no path).
class NavMeshAgent final : public Component {
 public:
  BRIGADE_COMPONENT(NavMeshAgent)
  float speed = 3.5f;
  float acceleration = 8.0f;
  float angularSpeed = 720.0f;
  float stoppingDistance = 0.0f;
  bool updateRotation = true;

  // Starts walking to a world point (false when the agent is disabled).
  bool SetDestination(const glm::vec3& target);
  void Stop();
  void Resume();
  [[nodiscard]] bool isStopped() const;
  void SetStopped(bool stopped) { stopped ? Stop() : Resume(); }
  void ResetPath();
  // Puts the agent (and its object) at a point, dropping its path.
  void Warp(const glm::vec3& position);

  [[nodiscard]] bool pathPending() const;
  [[nodiscard]] float remainingDistance() const;
  [[nodiscard]] bool hasPath() const;
  [[nodiscard]] glm::vec3 velocity() const;
  [[nodiscard]] glm::vec3 destination() const;

  void VisitFields(FieldVisitor& v) override {
    BRIGADE_FIELD(v, speed);
    BRIGADE_FIELD(v, acceleration);
    BRIGADE_FIELD(v, angularSpeed);
    BRIGADE_FIELD(v, stoppingDistance);
    BRIGADE_FIELD(v, updateRotation);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Ensure();
  Ref<NavMeshSurface> surface_;
  std::unique_ptr<NavAgent> agent_;
};

template <>
struct EnumNames<NavMeshObstacle::Shape> {
  static std::vector<std::string_view> names() { return {"Box", "Cylinder"}; }
};

inline void NavMeshObstacle::VisitFields(FieldVisitor& v) {
  BRIGADE_FIELD(v, shape);
  BRIGADE_FIELD(v, center);
  BRIGADE_FIELD(v, size);
  BRIGADE_FIELD(v, radius);
}

}  // namespace engine
