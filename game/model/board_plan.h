// The bot's planner: from a board's stations, the catalogue and the dishes wanted (most urgent
// first), the lines that make each dish: cook -> ingredient -> the tools each recipe form needs
// -> a plate kept for that dish. It keeps to the connection rules (cooks feed ingredients,
// ingredients feed tools and plates, a tool feeds a plate or a tool of another kind), to each
// station's line limits, to the plate's habit of adopting the earliest dish that uses a product,
// and to obstacles (through a caller's test). A dish that lacks only a cook's line gets a line
// from a cook with one to spare into a cook that can still grow: that cook's power brings the
// line later. Pure data in, pure data out.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/config/node_type.h"

struct NodesScriptable;

struct PlanStation {
  NodeType type = NodeType::Cook;
  int productIndex = 0;      // record index in the catalogue list of the kind
  glm::vec3 position{0.0f};  // world units
  int outLimit = 1;          // outgoing lines the station may have now
  int outLimitGrown = 0;     // cooks: the lines it may reach with more power (0: no more than now)
  std::string name;          // for the log
};

struct PlanLink {
  int from = -1, to = -1;  // station indexes
  int food = -1;           // the dish the link serves
  bool operator==(const PlanLink& o) const { return from == o.from && to == o.to; }
};

struct BoardPlan {
  std::vector<PlanLink> links;          // every line to have; within a chain the end nearest the plate first, so nothing is made before it has somewhere to go
  std::map<int, int> plateFood;         // plate station -> the dish it is kept for
  std::vector<int> planned;             // dishes with a full chain, in the order asked
  std::vector<std::string> problems;    // one line per dish that could not be planned, with why
};

// True when a line from station a to station b would not cross an obstacle.
using ClearPath = std::function<bool(int from, int to)>;

// Plans the dishes in order of need. keepPlates maps a plate to the dish it served so far, so
// that a plan made again keeps what still works. Repeated dishes are planned once.
BoardPlan PlanBoard(const NodesScriptable& catalogue, const std::vector<PlanStation>& stations,
                    const std::vector<int>& dishes, const ClearPath& clear,
                    const std::map<int, int>& keepPlates = {});

// Why a dish can never be served on a plate ("" when it can): a missing record, a broken form
// chain, or a recipe entry that makes the plate switch to an earlier dish of the catalogue.
std::string DishPlateProblem(const NodesScriptable& catalogue, int food);
