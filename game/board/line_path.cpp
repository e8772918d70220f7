// One ray on the obstacle layers; the nearest hit decides.
#include "game/board/line_path.h"

#include <glm/geometric.hpp>

#include "engine/world/physics_scene.h"
#include "game/board/level.h"

bool LinePathClear(engine::Scene& scene, const glm::vec3& from, const glm::vec3& to, uint32_t obstacleMask,
                   const engine::GameObject* fromEnd, const engine::GameObject* toEnd) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  // Leaving here also keeps the division below from turning a zero length into a direction of
  // NaNs.
  if (length <= Level::kZeroDirection) return true;
  auto hit = engine::PhysicsScene::Of(scene).Raycast(from, d / length, length, obstacleMask);
  if (!hit) return true;
  const engine::GameObject* met = &hit->gameObject();
  // A null end never matches, so with both ends null whatever the ray meets blocks the way.
  return (fromEnd && met == fromEnd) || (toEnd && met == toEnd);
}
