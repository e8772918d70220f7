// Boards made from the catalogue by a seeded generator: one or two dishes drawn at random, the
// ingredient and tool stations their recipes need laid out on a grid, enough cooks to feed them,
// a plate per dish and two tables. The result is a board template in the shipped format, built
// on a shipped board (for its camera, floor and holders). Used by the bot's tests and the soak.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/config/nodes_scriptable.h"

struct GeneratedBoard {
  nlohmann::json level;      // the board template
  std::vector<int> dishes;   // food indexes its customers order
  std::string impossible;    // why it can never be won; "" when every dish should be servable
};

// The board named name for seed, on base (a shipped board template). impossible also says when
// no dish of the catalogue fits the grid.
GeneratedBoard GenerateBoard(const NodesScriptable& catalogue, const nlohmann::json& base, const std::string& name,
                             uint64_t seed);
