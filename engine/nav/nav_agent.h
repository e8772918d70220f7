// A walker on a NavFloor, driven by Tick(dt) from the frame loop: it plans a path one frame after
// SetDestination, accelerates along it, brakes to rest at its stopping distance from the end and
// turns to face where it goes. Readings follow the usual navigation-agent conventions so game
// code can test arrival as: !pathPending() && remainingDistance() <= stoppingDistance() &&
// (!hasPath() || velocity() is exactly zero). Relies on glm and engine/nav/nav_floor.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/nav_floor.h"

namespace engine {

class NavAgent {
 public:
  // An idle agent standing at `position` (world units). The floor is not owned and must
  // outlive the agent.
  NavAgent(NavFloor& floor, glm::vec3 position);

  // Top speed in units per second (>= 0).
  [[nodiscard]] float speed() const { return speed_; }
  void SetSpeed(float unitsPerSecond);
  // Speeding up and braking, in units per second squared (> 0).
  [[nodiscard]] float acceleration() const { return acceleration_; }
  void SetAcceleration(float unitsPerSecondSquared);
  // Turning rate of the facing in degrees per second; 0 turns at once to the walking direction.
  [[nodiscard]] float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond);
  // How far short of the path's end the agent comes to rest, in units (>= 0).
  [[nodiscard]] float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float units);

  // A disabled agent neither plans nor moves. Disabling drops any path and pending request and
  // zeroes the velocity; enabling keeps the position (Warp it first if it was moved meanwhile).
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Asks for a walk to `target` (world units); the path is computed on the next Tick, so
  // pathPending() is true until then. The current path, if any, is followed meanwhile.
  // Returns false, changing nothing, when the agent is disabled.
  bool SetDestination(glm::vec3 target);
  // The last destination asked for (the path may end short of it when it is unreachable).
  [[nodiscard]] glm::vec3 destination() const { return destination_; }
  // Stop halts at once (velocity zero) but keeps the path and any pending request;
  // Resume walks on. Neither changes the destination.
  void Stop();
  void Resume();
  [[nodiscard]] bool isStopped() const { return stopped_; }
  // Drops the path and any pending request; the agent stands still.
  void ResetPath();
  // Places the agent at `position` at once, dropping its path and any pending request.
  void Warp(glm::vec3 position);

  // Advances the agent by dt seconds of game time: plans a pending path (even when dt is 0),
  // re-plans when the floor's obstacles changed under its path, then moves.
  void Tick(float dt);

  // World position; the walk changes x and z only, y stays as placed.
  [[nodiscard]] glm::vec3 position() const { return position_; }
  // Current velocity in units per second (y is 0); exactly zero at rest.
  [[nodiscard]] glm::vec3 velocity() const { return velocity_; }
  // Facing as a turn about +Y in degrees (-180, 180], 0 facing +Z, like a transform's Euler y.
  [[nodiscard]] float yawDegrees() const { return yawDegrees_; }
  // True between SetDestination and the Tick that computes the path.
  [[nodiscard]] bool pathPending() const { return pending_; }
  // True while there is a path to follow; the path is dropped when the agent comes to rest at
  // its stopping distance, or by ResetPath, Warp and disabling.
  [[nodiscard]] bool hasPath() const { return hasPath_; }
  // Distance along the path from the agent to the path's end, in units; 0 without a path.
  [[nodiscard]] float remainingDistance() const;
  // The path's corners, first the agent's spot when planned, last the end (empty without a path).
  [[nodiscard]] const std::vector<glm::vec3>& corners() const { return corners_; }
  // Whether the last planned path reaches the destination or ends at the nearest reachable point.
  [[nodiscard]] NavPathStatus pathStatus() const { return status_; }

 private:
  void Plan();
  void Move(float dt);
  // Moves up to `distance` units along the path; returns the direction of the last stretch.
  glm::vec2 Advance(float distance);
  void ComeToRest();
  void TurnToward(glm::vec2 direction, float dt);

  NavFloor* floor_;  // not owned
  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 0.0f;
  float stoppingDistance_ = 0.0f;

  glm::vec3 position_;
  glm::vec3 velocity_{0.0f};
  float yawDegrees_ = 0.0f;
  glm::vec3 destination_;
  bool enabled_ = true;
  bool stopped_ = false;
  bool pending_ = false;
  bool hasPath_ = false;
  static constexpr size_t kReservedCorners = 32;
  std::vector<glm::vec3> corners_;
  size_t nextCorner_ = 0;  // index in corners_ of the corner being walked to
  NavPathStatus status_ = NavPathStatus::None;
  uint32_t plannedRevision_ = 0;  // floor revision the path was planned against
};

}  // namespace engine
