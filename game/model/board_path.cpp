// The board-less path rule in integers.
#include "game/model/board_path.h"

namespace model {

GridPoint ToGrid(const glm::vec3& p) {
  // The cast truncates toward zero, so the half must carry the coordinate's own sign: x = -1.26
  // gives -12.6 - 0.5 = -13.1, cut to -13.
  return {static_cast<int64_t>(p.x * 10.0f + (p.x < 0 ? -0.5f : 0.5f)),
          static_cast<int64_t>(p.z * 10.0f + (p.z < 0 ? -0.5f : 0.5f))};
}

bool PassesWithin(GridPoint from, GridPoint to, GridPoint c, int64_t radius) {
  const int64_t dx = to.x - from.x, dz = to.z - from.z;
  const int64_t cx = c.x - from.x, cz = c.z - from.z;
  const int64_t length2 = dx * dx + dz * dz;
  const int64_t along = cx * dx + cz * dz;
  const int64_t r2 = radius * radius;
  // along is the dot product that places c's foot on the line; at or before from, the nearest
  // point is from itself, as for a zero-length segment.
  if (length2 == 0 || along <= 0) return cx * cx + cz * cz < r2;
  if (along >= length2) {
    const int64_t ex = c.x - to.x, ez = c.z - to.z;
    return ex * ex + ez * ez < r2;
  }
  // Comparing squares avoids a root and a division. From (0,0) to (100,0) with c at (50,7) and
  // radius 8, cross is -700 and 490000 < 64 * 10000, so it passes within.
  const int64_t cross = cx * dz - cz * dx;
  return cross * cross < r2 * length2;
}

bool StationPathClear(const std::vector<GridPoint>& stations, const std::vector<GridPoint>& obstacles, int a, int b) {
  const GridPoint from = stations[static_cast<size_t>(a)];
  const GridPoint to = stations[static_cast<size_t>(b)];
  for (size_t i = 0; i < stations.size(); ++i) {
    if (static_cast<int>(i) == a || static_cast<int>(i) == b) continue;
    if (PassesWithin(from, to, stations[i], kStationBlockTenths)) return false;
  }
  for (const GridPoint& o : obstacles)
    if (PassesWithin(from, to, o, kObstacleBlockTenths)) return false;
  return true;
}

}  // namespace model
