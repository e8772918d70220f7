// A coin dropped by a paying customer: jumps in an arc to a free spot of the board and lies there
// until tapped, until it collects itself, or until the level gathers all coins. Collecting plays
// the HUD's coin effect, which credits the amount. Free spots are tested with the board's physics.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

class Coin : public engine::Component {
 public:
  BRIGADE_COMPONENT(Coin)

  uint32_t collisionLayerMask = 0;  // layers whose colliders make a landing spot unusable
  float minX = -5.0f;               // landing bounds, world units
  float maxX = 5.0f;
  float minZ = -5.0f;
  float maxZ = 5.0f;
  float jumpHeight = 1.0f;          // arc height at its middle, world units
  float jumpDuration = 0.5f;        // seconds
  float overlapingSphereRadius = 1.0f;
  int amount = 1;                   // coins credited when collected

  // Sets the worth, jumps to a free spot and lists the coin on the level.
  void Set(int _amount);
  // Up to 50 tries for a free spot; none found: collected at once (warning logged).
  void FindAPlaceAndJump();
  // Random landing point in the bounds (x drawn first), y = 0, world coordinates.
  glm::vec3 GetRandomPositionWithinBounds();
  // The jump arc, one step per frame.
  engine::Routine JumpToPosition(glm::vec3 targetPosition);
  // Credits the coin through the HUD, unlists and destroys it. Only the first call acts.
  void Collect();
  [[nodiscard]] bool collected() const { return collected_; }

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool collected_ = false;
};
