// Obstacle bookkeeping, lazy rebuild, and the path query: pick reachable start and end cells,
// run A*, then pull the cell route tight with line-of-sight checks.
#include "engine/nav/nav_floor.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

// Keeps the obstacle list and answers walk queries against a grid derived from it. Edits that
// alter what blocks call Changed, which marks the grid stale and bumps the revision; the queries
// call RebuildIfDirty first, so several edits in a row cost one rasterising. FindPath settles a
// start cell, then a goal cell in the same region, has search_ fill route_ with cells and lets
// PullString reduce them to corners. route_ and the grid are shared between calls, so even a query
// can change the object's state.
glm::vec2 Flat(glm::vec3 p) { return {p.x, p.z}; }

}  // namespace

NavFloor::NavFloor(const NavFloorSettings& settings) : settings_(settings) {
  assert(settings.cellSize > 0.0f && "nav: cell size must be positive");
  assert(settings.max.x > settings.min.x && settings.max.y > settings.min.y && "nav: empty floor rectangle");
  assert(settings.agentRadius >= 0.0f);
  grid_.Layout(settings.min, settings.max, settings.cellSize);
}

NavObstacleId NavFloor::Add(const NavObstacle& obstacle) {
  obstacles_.push_back(obstacle);
  live_.push_back(1);
  Changed();
  // The size after the push is the slot plus one, so the first obstacle, in slot 0, gets id 1.
  // Slots are not erased, which keeps older ids pointing at their own obstacle.
  return NavObstacleId{static_cast<uint32_t>(obstacles_.size())};
}

NavObstacleId NavFloor::AddBox(glm::vec3 center, glm::vec2 halfExtents, float yawDegrees) {
  assert(halfExtents.x >= 0.0f && halfExtents.y >= 0.0f);
  NavObstacle box;
  box.shape = NavObstacleShape::Box;
  box.center = Flat(center);
  box.halfExtents = halfExtents;
  box.yawDegrees = yawDegrees;
  return Add(box);
}

NavObstacleId NavFloor::AddCircle(glm::vec3 center, float radius) {
  assert(radius >= 0.0f);
  NavObstacle circle;
  circle.shape = NavObstacleShape::Circle;
  circle.center = Flat(center);
  circle.radius = radius;
  return Add(circle);
}

NavObstacle& NavFloor::Live(NavObstacleId id) {
  assert(id.valid() && id.value <= obstacles_.size() && "nav: unknown obstacle id");
  assert(live_[id.value - 1] && "nav: obstacle was removed");
  return obstacles_[id.value - 1];
}

const NavObstacle& NavFloor::obstacle(NavObstacleId id) const {
  assert(id.valid() && id.value <= obstacles_.size() && "nav: unknown obstacle id");
  return obstacles_[id.value - 1];
}

void NavFloor::RemoveObstacle(NavObstacleId id) {
  NavObstacle& o = Live(id);
  live_[id.value - 1] = 0;
  // Read before the flag is cleared: removing an obstacle that was already off leaves the grid and
  // revision as they are.
  const bool wasBlocking = o.enabled;
  o.enabled = false;
  if (wasBlocking) Changed();
}

void NavFloor::SetObstacleEnabled(NavObstacleId id, bool enabled) {
  NavObstacle& o = Live(id);
  if (o.enabled == enabled) return;
  o.enabled = enabled;
  Changed();
}

void NavFloor::MoveObstacle(NavObstacleId id, glm::vec3 center, float yawDegrees) {
  NavObstacle& o = Live(id);
  const glm::vec2 c = Flat(center);
  const float yaw = o.shape == NavObstacleShape::Box ? yawDegrees : 0.0f;
  if (o.center == c && o.yawDegrees == yaw) return;
  o.center = c;
  o.yawDegrees = yaw;
  // Rasterising skips a disabled obstacle, so its move needs no rebuild; enabling it later calls
  // Changed and picks up the new place.
  if (o.enabled) Changed();
}

void NavFloor::Changed() {
  dirty_ = true;
  ++revision_;
}

void NavFloor::RebuildIfDirty() {
  if (!dirty_) return;
  grid_.Rasterise(obstacles_, settings_.agentRadius);
  dirty_ = false;
  ++rebuildCount_;
}

const NavGrid& NavFloor::grid() {
  RebuildIfDirty();
  return grid_;
}

bool NavFloor::IsWalkable(glm::vec3 p) {
  RebuildIfDirty();
  const int cell = grid_.CellOf(Flat(p));
  return cell >= 0 && grid_.Walkable(cell);
}

glm::vec3 NavFloor::NearestWalkablePoint(glm::vec3 p) {
  RebuildIfDirty();
  const glm::vec2 flat = Flat(p);
  const int cell = grid_.CellOf(flat);
  if (cell >= 0 && grid_.Walkable(cell)) return OnFloor(flat);
  const int nearest = grid_.NearestWalkableCell(flat, -1);
  return nearest < 0 ? p : OnFloor(grid_.ClampIntoCell(flat, nearest));
}

std::vector<glm::vec3> NavFloor::FindPath(glm::vec3 from, glm::vec3 to) {
  std::vector<glm::vec3> corners;
  FindPath(from, to, corners);
  return corners;
}

NavPathStatus NavFloor::FindPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& outCorners) {
  RebuildIfDirty();
  outCorners.clear();
  const glm::vec2 from2 = Flat(from);
  const glm::vec2 to2 = Flat(to);

  glm::vec2 anchor = from2;
  int startCell = grid_.CellOf(from2);
  if (startCell < 0 || !grid_.Walkable(startCell)) {
    startCell = grid_.NearestWalkableCell(from2, -1);
    if (startCell < 0) return NavPathStatus::None;
    // The anchor is a point inside the open cell, so the route and the sight checks start from
    // walkable ground.
    anchor = grid_.ClampIntoCell(from2, startCell);
    outCorners.push_back(OnFloor(from2));  // the step out of the blocked spot
  }

  const int region = grid_.Region(startCell);
  NavPathStatus status = NavPathStatus::Complete;
  glm::vec2 end = to2;
  int goalCell = grid_.CellOf(to2);
  // Blocked cells carry region -1 and the start's region is 0 or more, so one comparison catches
  // both a blocked goal and one cut off from the start.
  if (goalCell < 0 || grid_.Region(goalCell) != region) {
    // The start cell itself is in this region, so the search finds at least one cell.
    goalCell = grid_.NearestWalkableCell(to2, region);
    end = grid_.ClampIntoCell(to2, goalCell);
    status = NavPathStatus::Partial;
  }

  [[maybe_unused]] const bool found = search_.Find(grid_, startCell, goalCell, route_);
  assert(found && "nav: cells of one region must reach each other");
  PullString(anchor, end, outCorners);
  return status;
}

// Greedy string pulling: from the current corner, keep the furthest route point still in
// sight; the point before the first one hidden becomes the next corner.
void NavFloor::PullString(glm::vec2 anchor, glm::vec2 end, std::vector<glm::vec3>& out) const {
  // Route points: the anchor (in the first cell), the centres of the inner cells, then `end`
  // (in the last cell). A one-cell route is just anchor and end.
  const int count = std::max(2, static_cast<int>(route_.size()));
  const auto at = [&](int i) {
    if (i == 0) return anchor;
    if (i == count - 1) return end;
    return grid_.CellCenter(route_[static_cast<size_t>(i)]);
  };
  glm::vec2 corner = anchor;
  out.push_back(OnFloor(corner));
  // Point k + 1 is tested, and k is kept when it is hidden. With points 0 to 4 and 3 out of sight
  // from 0, point 2 becomes a corner at k = 2; then 4 is tested from 2.
  for (int k = 1; k < count - 1; ++k) {
    if (!grid_.LineOfSight(corner, at(k + 1))) {
      corner = at(k);
      out.push_back(OnFloor(corner));
    }
  }
  out.push_back(OnFloor(end));
}

}  // namespace engine
