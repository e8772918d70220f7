// The simple players' fixed lines and the ideas that defeat them.
#include "game/planner/simple_players.h"

#include <algorithm>
#include <limits>
#include <map>

#include <glm/geometric.hpp>

#include "game/board/board_idea.h"
#include "game/config/nodes_scriptable.h"

namespace {

// Works out fixed lists of lines from station positions and the catalogue. ChainOnceMoves builds
// each recipe backwards from a plate and then emits it forwards; NearestMoves gives a station at
// most one outgoing line. Both choose stations with Nearest and store lines with Add, which drops
// a missing station (-1) or a repeated pair. PlayersThatMustLose stands apart and maps the parts
// of an idea to the players it has to beat.
float Distance(const PlanStation& a, const PlanStation& b) { return glm::distance(a.position, b.position); }

// The station nearest to stations[target] among those that fit, or -1.
template <class Fits>
int Nearest(const std::vector<PlanStation>& stations, int target, Fits fits) {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(stations.size()); ++i) {
    // The target is skipped before fits is asked, so a tool looking for a tool cannot find itself.
    if (i == target || !fits(i)) continue;
    const float d = Distance(stations[static_cast<size_t>(i)], stations[static_cast<size_t>(target)]);
    // Strictly less keeps the lower index on a tie: distances 2, 1, 1 pick the second station. The
    // result then depends on station order alone.
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

void Add(std::vector<ScriptedMove>& moves, int from, int to) {
  // Nearest answers -1 when nothing fits, so callers may pass its result here untested.
  if (from < 0 || to < 0) return;
  // Two recipes can share a stretch, such as the same cook and ingredient; that line is listed
  // once. Cuts are not counted as lines.
  for (const ScriptedMove& m : moves)
    if (!m.cut && m.from == from && m.to == to) return;
  moves.push_back({false, from, to, 0});
}

bool ToolNamed(const NodesScriptable& catalogue, const PlanStation& s, const std::string& name) {
  if (s.type != NodeType::Tool) return false;
  // Stations carry a catalogue index while ToolsOnTheWay gives names, so the record is looked up
  // to compare them.
  const Node* record = catalogue.Get(NodeType::Tool, s.productIndex);
  return record && record->name == name;
}

}  // namespace

std::string_view SimplePlayerName(SimplePlayer player) {
  switch (player) {
    case SimplePlayer::Nothing: return "nothing";
    case SimplePlayer::ChainOnce: return "chain-once";
    case SimplePlayer::Nearest: return "nearest";
    case SimplePlayer::OneCook: return "one-cook";
  }
  return "?";
}

std::vector<ScriptedMove> ChainOnceMoves(const NodesScriptable& catalogue, const std::vector<PlanStation>& stations,
                                         std::vector<int> dishes) {
  // Sorting must come first, since unique removes only neighbours: {3, 1, 3} becomes {1, 3}, and
  // dish 3 claims one plate, not two. The list is a copy, so the caller's stays as it was.
  std::sort(dishes.begin(), dishes.end());
  dishes.erase(std::unique(dishes.begin(), dishes.end()), dishes.end());
  std::vector<ScriptedMove> moves;
  // Both lists outlive a single dish, which is how later chains avoid plates and tools already
  // taken.
  std::vector<bool> plateUsed(stations.size(), false), toolUsed(stations.size(), false);
  for (int food : dishes) {
    const FoodData* dish = catalogue.Food(food);
    if (!dish) continue;
    int plate = -1;
    for (int i = 0; i < static_cast<int>(stations.size()) && plate < 0; ++i)
      if (stations[static_cast<size_t>(i)].type == NodeType::Plate && !plateUsed[static_cast<size_t>(i)]) plate = i;
    // Plates go out in station order, not by distance. Once none is free, no later dish can get
    // one, so the whole loop ends.
    if (plate < 0) break;
    plateUsed[static_cast<size_t>(plate)] = true;
    for (const FoodIngredient& entry : dish->foodIngredients) {
      const Node* ingredient = catalogue.Get(NodeType::Ingredient, entry.ingredientIndex);
      if (!ingredient) continue;
      const std::vector<std::string> tools = ToolsOnTheWay(*ingredient, entry.formIndex);
      // Back from the plate: the nearest station of each kind the chain needs.
      std::vector<int> chain{plate};
      // Walking the tools in reverse makes each pick the nearest to the station it will feed, not
      // to the one it is fed from.
      for (auto it = tools.rbegin(); it != tools.rend(); ++it) {
        const auto named = [&](int i) { return ToolNamed(catalogue, stations[static_cast<size_t>(i)], *it); };
        // A tool its earlier chains left free if there is one, else the nearest all the same.
        int tool = Nearest(stations, chain.back(), [&](int i) { return named(i) && !toolUsed[static_cast<size_t>(i)]; });
        if (tool < 0) tool = Nearest(stations, chain.back(), named);
        if (tool < 0) break;
        toolUsed[static_cast<size_t>(tool)] = true;
        chain.push_back(tool);
      }
      // A full chain is the plate plus one station per tool. With two tools and one not on the
      // board it holds fewer than 3, and this recipe entry draws nothing at all.
      if (chain.size() != tools.size() + 1) continue;
      const int ing = Nearest(stations, chain.back(), [&](int i) {
        const PlanStation& s = stations[static_cast<size_t>(i)];
        return s.type == NodeType::Ingredient && s.productIndex == entry.ingredientIndex;
      });
      if (ing < 0) continue;
      chain.push_back(ing);
      // May be -1 on a board without cooks; Add then drops only the cook's line and the rest of
      // the chain is still drawn.
      const int cook = Nearest(stations, ing, [&](int i) { return stations[static_cast<size_t>(i)].type == NodeType::Cook; });
      // Drawn in the order the product travels: cook, ingredient, tools, plate.
      Add(moves, cook, ing);
      // The chain is stored plate first, so it is read from the end: {plate, tool B, tool A,
      // ingredient} gives ingredient to A, A to B, B to plate. Without tools it is the single line
      // from ingredient to plate.
      for (size_t k = chain.size() - 1; k > 0; --k) Add(moves, chain[k], chain[k - 1]);
    }
  }
  return moves;
}

std::vector<ScriptedMove> NearestMoves(const NodesScriptable& catalogue, const std::vector<PlanStation>& stations) {
  std::vector<ScriptedMove> moves;
  for (int i = 0; i < static_cast<int>(stations.size()); ++i) {
    const PlanStation& s = stations[static_cast<size_t>(i)];
    // Stays -1 for a plate, which feeds nothing, and Add discards it.
    int target = -1;
    if (s.type == NodeType::Cook) {
      target = Nearest(stations, i, [&](int j) { return stations[static_cast<size_t>(j)].type == NodeType::Ingredient; });
    } else if (s.type == NodeType::Ingredient) {
      const Node* ingredient = catalogue.Get(NodeType::Ingredient, s.productIndex);
      target = Nearest(stations, i, [&](int j) {
        const PlanStation& t = stations[static_cast<size_t>(j)];
        if (t.type == NodeType::Plate) return true;
        if (t.type != NodeType::Tool || !ingredient) return false;
        const Node* tool = catalogue.Get(NodeType::Tool, t.productIndex);
        // Form 0 is the raw product, and a result of 0 or more means the tool accepts it. An
        // ingredient with no catalogue record can still go to a plate.
        return tool && FormAfterTool(*ingredient, tool->name, 0) >= 0;
      });
    } else if (s.type == NodeType::Tool) {
      target = Nearest(stations, i, [&](int j) {
        const PlanStation& t = stations[static_cast<size_t>(j)];
        return t.type == NodeType::Plate || (t.type == NodeType::Tool && t.productIndex != s.productIndex);
      });
    }
    Add(moves, i, target);
  }
  return moves;
}

std::vector<SimplePlayer> PlayersThatMustLose(const std::string& idea) {
  using P = SimplePlayer;
  // What each idea defeats. Every puzzle defeats doing nothing.
  static const std::map<std::string, std::vector<P>, std::less<>> kDefeats = {
      {"shared-tool", {P::ChainOnce, P::Nearest}},   {"shared-ingredient", {P::ChainOnce, P::Nearest}},
      {"crossing", {P::ChainOnce, P::Nearest}},      {"cook-to-cook", {P::ChainOnce, P::OneCook}},
      {"start-off", {P::ChainOnce}},                 {"stock", {P::ChainOnce}},
      {"reroute", {P::ChainOnce, P::Nearest}},       {"few-tools", {P::ChainOnce, P::Nearest}},
      {"one-line-cook", {P::ChainOnce, P::Nearest}}, {"plate-switch", {P::ChainOnce}},
  };
  std::vector<P> players;
  const std::vector<std::string> parts = board_idea::Parts(idea);
  // One lesson part empties the whole answer, even beside puzzle parts, so this test comes before
  // Nothing is added.
  if (parts.empty() || std::find(parts.begin(), parts.end(), std::string(board_idea::kLesson)) != parts.end()) return players;
  players.push_back(P::Nothing);
  for (const std::string& part : parts) {
    auto found = kDefeats.find(part);
    // A part not in the table adds no player, but Nothing is already in the list and must still
    // lose.
    if (found == kDefeats.end()) continue;
    for (P p : found->second)
      if (std::find(players.begin(), players.end(), p) == players.end()) players.push_back(p);
  }
  // Enum order, so the order of the parts does not matter: shared-tool with cook-to-cook gives
  // Nothing, ChainOnce, Nearest, OneCook either way round.
  std::sort(players.begin(), players.end());
  return players;
}
