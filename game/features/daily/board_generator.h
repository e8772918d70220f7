// Boards made from the catalogue by a seeded generator: one or two dishes drawn at random, the
// ingredient and tool stations their recipes need laid out on a grid, enough cooks to feed them,
// a plate per dish and two tables. The result is a board template in the shipped format, built
// on a shipped board (for its camera, floor and holders). Used by the daily kitchen, the bot's
// tests and the soak. A seed gives the same board on every build: placement is decided in
// integers and every draw comes from the game's own PCG source.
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

// What the generator may draw; the defaults are the soak's boards.
struct GeneratorOptions {
  std::vector<int> dishes;      // food indexes to draw from; empty: the whole catalogue
  int minDishes = 1, maxDishes = 2;  // dishes on the board (at most 2: plates stand in one row)
  int minCustomers = 3, maxCustomers = 5;
  int obstacles = 0;            // counters on free slots of the station grid
  float patienceScale = 1.0f;   // the board's Level.patienceScale (1: written out as absent)
};

// The board named name for seed, on base (a shipped board template). impossible also says when
// no dish of the catalogue fits the grid.
GeneratedBoard GenerateBoard(const NodesScriptable& catalogue, const nlohmann::json& base, const std::string& name,
                             uint64_t seed, const GeneratorOptions& options = {});
