// A walkable floor on the XZ plane with obstacles that can be added, moved and switched on and
// off, answering "how do I walk from here to there" with a smoothed list of corner points.
// The grid is rebuilt lazily, on the first query after an obstacle changed. Relies on glm.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/nav_grid.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_path_search.h"

namespace engine {

struct NavFloorSettings {
  glm::vec2 min{-10.0f, -15.0f};  // walkable rectangle's lowest corner: (world x, world z)
  glm::vec2 max{10.0f, 15.0f};    // its highest corner
  float height = 0.0f;            // world y of the floor; path points lie at this height
  float cellSize = 0.25f;         // grid resolution in world units
  float agentRadius = 0.3f;       // agents keep their centre this far from obstacles and edges
};

enum class NavPathStatus {
  Complete,  // the path ends at the requested destination
  Partial,   // the destination is blocked, off the floor or cut off: the path ends at the
             // reachable point nearest to it
  None,      // the floor has no walkable cell at all; no path
};

class NavFloor {
 public:
  // A floor with no obstacles. Asserts a non-empty rectangle and a positive cell size.
  explicit NavFloor(const NavFloorSettings& settings);
  // Agents point at their floor, so it stays where it was built.
  NavFloor(const NavFloor&) = delete;
  NavFloor& operator=(const NavFloor&) = delete;

  [[nodiscard]] const NavFloorSettings& settings() const { return settings_; }

  // Adds a box standing on the floor: centre in world units (y ignored), half size along the
  // box's own x and z, turned yawDegrees about +Y like a transform's Euler y angle.
  NavObstacleId AddBox(glm::vec3 center, glm::vec2 halfExtents, float yawDegrees = 0.0f);
  // Adds an upright cylinder: centre in world units (y ignored), radius in world units.
  NavObstacleId AddCircle(glm::vec3 center, float radius);
  // Forgets the obstacle; its id stays invalid for ever. Asserts the id is live.
  void RemoveObstacle(NavObstacleId id);
  // Switched off, an obstacle blocks nothing until switched on again. Asserts the id is live.
  void SetObstacleEnabled(NavObstacleId id, bool enabled);
  // Moves the obstacle to a new centre (y ignored) and yaw (ignored for circles).
  void MoveObstacle(NavObstacleId id, glm::vec3 center, float yawDegrees = 0.0f);
  // The obstacle's current shape and state (a reference valid until the next Add).
  [[nodiscard]] const NavObstacle& obstacle(NavObstacleId id) const;

  // The corners of a walk from `from` to `to`, first point `from` and last point the end of the
  // walk, all at floor height. When `to` cannot be reached the walk ends at the reachable point
  // nearest to it; when `from` is blocked (an obstacle switched on under it, or off the floor)
  // the walk first steps to the nearest open point. Empty only when nothing is walkable.
  [[nodiscard]] std::vector<glm::vec3> FindPath(glm::vec3 from, glm::vec3 to);
  // The same, written into outCorners (reusing its storage), with how well it reached `to`.
  NavPathStatus FindPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& outCorners);

  // True when an agent's centre may stand at p (y ignored).
  [[nodiscard]] bool IsWalkable(glm::vec3 p);
  // The walkable point nearest to p at floor height (p itself when walkable); p when nothing is.
  [[nodiscard]] glm::vec3 NearestWalkablePoint(glm::vec3 p);

  // Counts obstacle changes: a path planned at another revision may cross a new obstacle.
  [[nodiscard]] uint32_t revision() const { return revision_; }
  // How many times the grid was rasterised (once per batch of changes that met a query).
  [[nodiscard]] int rebuildCount() const { return rebuildCount_; }
  // The current grid, rebuilt first if obstacles changed (for debug drawing and tools).
  [[nodiscard]] const NavGrid& grid();

 private:
  NavObstacle& Live(NavObstacleId id);
  NavObstacleId Add(const NavObstacle& obstacle);
  void Changed();
  void RebuildIfDirty();
  [[nodiscard]] glm::vec3 OnFloor(glm::vec2 p) const { return {p.x, settings_.height, p.y}; }
  // Appends the string-pulled corners of the cell route to out, from anchor to end.
  void PullString(glm::vec2 anchor, glm::vec2 end, std::vector<glm::vec3>& out) const;

  NavFloorSettings settings_;
  std::vector<NavObstacle> obstacles_;  // slot i holds id i + 1; removed slots stay, switched off
  std::vector<uint8_t> live_;
  NavGrid grid_;
  NavPathSearch search_;
  std::vector<int> route_;  // cell route scratch of the last search
  bool dirty_ = true;
  uint32_t revision_ = 0;
  int rebuildCount_ = 0;
};

}  // namespace engine
