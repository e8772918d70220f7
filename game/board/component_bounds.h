// The numbers on components of any template that the engine or the game acts on, each within
// what it does: counts that create objects or particles, durations, speeds, the size of a walking
// grid. A count of two billion or a cell a billionth wide would hang or exhaust the game long
// before anything showed, so such values are data faults. The table is in component_bounds.cpp;
// content/README.md lists it for authors.
#pragma once

#include <string>

#include "engine/assets/data_errors.h"
#include "engine/scene/game_object.h"

namespace board {

// Largest number of cells of a board's walking grid (a board is about 20 x 30 units).
constexpr double kMaxNavCells = 250000;

// Checks every component in the tree below root (root included) and reads each value outside its
// bounds as the nearest bound, so that a tree built from any template never runs on it. Paths
// read "Day1_2/Floor.NavMeshSurface.cellSize". The template library runs it on every tree it
// builds (RegisterGameComponents installs it).
void CheckComponentValues(engine::GameObject& root, const std::string& file, engine::DataErrors& errors);

}  // namespace board
