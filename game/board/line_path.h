// Whether a line may run straight between two points of a live board: the first thing a ray from
// one to the other meets on the obstacle layers (obstacles, stations), if anything, is one of its
// two ends. The one rule behind the drawing (a line dragged through something is blocked) and the
// planner (which links it may propose). Relies on PhysicsScene and the layer mask of the tuning.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// True when the way from `from` to `to` is clear; `fromEnd` and `toEnd` (either may be null) are
// the objects at the two ends, which do not block their own line. A way shorter than
// Level::kZeroDirection is clear.
bool LinePathClear(engine::Scene& scene, const glm::vec3& from, const glm::vec3& to, uint32_t obstacleMask,
                   const engine::GameObject* fromEnd, const engine::GameObject* toEnd);
