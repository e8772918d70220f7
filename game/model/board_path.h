// Whether a line would run clear between two stations of a board that is not built yet (the
// board generator's rule): exact integer geometry on a grid of tenths of a world unit, so that a
// seed gives the same board on every build. The radii stand for the colliders the live board
// has (game/board/line_path.h asks those on a built board).
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace model {

struct GridPoint {
  int64_t x = 0, z = 0;  // tenths of a world unit
};

// The floor position p on the grid (x and z rounded half away from zero).
GridPoint ToGrid(const glm::vec3& p);

// Stations block lines drawn through them: a station's collider (radius 0.9 about a point 0.6
// above the floor) meets a line along the floor this close to its centre, plus a finger's slack.
inline constexpr int64_t kStationBlockTenths = 8;
// An obstacle (a counter 1.6 by 1.1) blocks a line that passes this close to its centre.
inline constexpr int64_t kObstacleBlockTenths = 11;

// Whether segment from-to passes closer than radius to c, exactly, in integers.
bool PassesWithin(GridPoint from, GridPoint to, GridPoint c, int64_t radius);

// Whether the straight line between stations a and b (indexes into stations) keeps clear of every
// other station and of every obstacle.
bool StationPathClear(const std::vector<GridPoint>& stations, const std::vector<GridPoint>& obstacles, int a, int b);

}  // namespace model
