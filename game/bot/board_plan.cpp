// Greedy planning, one dish at a time: a plate, then for each recipe entry the chain backwards
// from the plate (last tool first), reusing ingredient stations and cooks while their line
// limits allow. A dish whose chain cannot be completed takes back what it reserved.
#include "game/bot/board_plan.h"

#include <algorithm>
#include <limits>
#include <set>

#include <glm/geometric.hpp>

#include "game/config/nodes_scriptable.h"

namespace {

struct Usage {
  std::vector<int> out;        // outgoing lines planned per station
  std::vector<bool> taken;     // tools and plates are kept for one chain
  std::vector<bool> fed;       // ingredient stations already fed by a cook
  std::vector<PlanLink> links;
};

const FoodData* EarliestDishUsing(const NodesScriptable& catalogue, const FoodIngredient& entry) {
  for (const FoodData& food : catalogue.foods) {
    for (const FoodIngredient& e : food.foodIngredients) {
      if (e == entry) return &food;
    }
  }
  return nullptr;
}

// The best free station of a kind that may send to target: already-linked first, then nearest.
int Pick(const std::vector<PlanStation>& stations, const Usage& use, const ClearPath& clear, int target,
         const std::function<bool(int)>& fits) {
  int best = -1;
  float bestScore = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(stations.size()); ++i) {
    if (!fits(i) || use.out[static_cast<size_t>(i)] >= stations[static_cast<size_t>(i)].outLimit) continue;
    if (!clear(i, target)) continue;
    const float score = glm::distance(stations[static_cast<size_t>(i)].position, stations[static_cast<size_t>(target)].position);
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

// One try at the chain of a recipe entry into plate, the nearest free stations first and never a
// tool in banned; false (and why) when a station is missing. deadEnd is then the tool that nothing
// earlier in the chain could reach (-1 when no other tool would help).
bool PlanEntryOnce(const NodesScriptable& catalogue, const std::vector<PlanStation>& stations, const ClearPath& clear,
                   const FoodIngredient& entry, int plate, int food, const std::set<int>& banned, Usage& use,
                   std::string& why, int& deadEnd) {
  deadEnd = -1;
  const Node& ingredient = catalogue.ingredients[static_cast<size_t>(entry.ingredientIndex)];
  const std::vector<std::string> tools = ToolsOnTheWay(ingredient, entry.formIndex);
  int target = plate;
  for (auto tool = tools.rbegin(); tool != tools.rend(); ++tool) {
    const std::string& name = *tool;
    const int targetTool = stations[static_cast<size_t>(target)].type == NodeType::Tool
                               ? stations[static_cast<size_t>(target)].productIndex
                               : -1;
    const int t = Pick(stations, use, clear, target, [&](int i) {
      const PlanStation& s = stations[static_cast<size_t>(i)];
      if (s.type != NodeType::Tool || use.taken[static_cast<size_t>(i)] || banned.count(i)) return false;
      const Node* record = catalogue.Get(NodeType::Tool, s.productIndex);
      return record && record->name == name && s.productIndex != targetTool;
    });
    if (t < 0) {
      why = "no free " + name + " station can reach " + stations[static_cast<size_t>(target)].name;
      if (target != plate) deadEnd = target;
      return false;
    }
    use.taken[static_cast<size_t>(t)] = true;
    use.out[static_cast<size_t>(t)]++;
    use.links.push_back({t, target, food});
    target = t;
  }
  // An ingredient station already fed by a cook saves a cook line.
  auto ingredientFits = [&](bool mustBeFed) {
    return [&, mustBeFed](int i) {
      const PlanStation& s = stations[static_cast<size_t>(i)];
      return s.type == NodeType::Ingredient && s.productIndex == entry.ingredientIndex &&
             (!mustBeFed || use.fed[static_cast<size_t>(i)]);
    };
  };
  int ing = Pick(stations, use, clear, target, ingredientFits(true));
  if (ing < 0) ing = Pick(stations, use, clear, target, ingredientFits(false));
  if (ing < 0) {
    why = "no " + ingredient.name + " station with a free line can reach " + stations[static_cast<size_t>(target)].name;
    if (target != plate) deadEnd = target;
    return false;
  }
  use.out[static_cast<size_t>(ing)]++;
  use.links.push_back({ing, target, food});
  if (use.fed[static_cast<size_t>(ing)]) return true;
  const int cook = Pick(stations, use, clear, ing,
                        [&](int i) { return stations[static_cast<size_t>(i)].type == NodeType::Cook; });
  if (cook < 0) {
    why = "no cook station with a free line can reach " + stations[static_cast<size_t>(ing)].name;
    return false;
  }
  use.out[static_cast<size_t>(cook)]++;
  use.fed[static_cast<size_t>(ing)] = true;
  use.links.push_back({cook, ing, food});
  return true;
}

// Plans the chain of one recipe entry into plate; false (and why) when no choice of stations
// serves. A tool that the earlier stations cannot reach (a crate in the way) is set aside and the
// chain is planned again round it.
bool PlanEntry(const NodesScriptable& catalogue, const std::vector<PlanStation>& stations, const ClearPath& clear,
               const FoodIngredient& entry, int plate, int food, Usage& use, std::string& why) {
  std::set<int> banned;
  for (;;) {
    Usage trial = use;
    int deadEnd = -1;
    if (PlanEntryOnce(catalogue, stations, clear, entry, plate, food, banned, trial, why, deadEnd)) {
      use = std::move(trial);
      return true;
    }
    if (deadEnd < 0 || !banned.insert(deadEnd).second) return false;
  }
}

}  // namespace

std::string DishPlateProblem(const NodesScriptable& catalogue, int food) {
  const FoodData* dish = catalogue.Food(food);
  if (!dish) return "dish " + std::to_string(food) + " is not in the catalogue";
  if (dish->foodIngredients.empty()) return "dish " + dish->name + " has no recipe";
  for (const FoodIngredient& e : dish->foodIngredients) {
    const Node* ingredient = catalogue.Get(NodeType::Ingredient, e.ingredientIndex);
    if (!ingredient) return "dish " + dish->name + " names ingredient " + std::to_string(e.ingredientIndex) + ", which does not exist";
    if (FormChain(*ingredient, e.formIndex).empty())
      return "dish " + dish->name + ": form " + std::to_string(e.formIndex) + " of " + ingredient->name + " cannot be made";
    const std::vector<std::string> tools = ToolsOnTheWay(*ingredient, e.formIndex);
    for (size_t i = 1; i < tools.size(); ++i) {
      if (tools[i] == tools[i - 1]) return "dish " + dish->name + " needs two " + tools[i] + " stations in a row, which cannot connect";
    }
    const FoodData* earliest = EarliestDishUsing(catalogue, e);
    if (earliest && earliest->name != dish->name)
      return "dish " + dish->name + ": its " + ingredient->name + " (form " + std::to_string(e.formIndex) +
             ") makes a plate switch to " + earliest->name;
  }
  return "";
}

BoardPlan PlanBoard(const NodesScriptable& catalogue, const std::vector<PlanStation>& stations,
                    const std::vector<int>& dishes, const ClearPath& clear, const std::map<int, int>& keepPlates) {
  BoardPlan plan;
  Usage use;
  use.out.assign(stations.size(), 0);
  use.taken.assign(stations.size(), false);
  use.fed.assign(stations.size(), false);
  std::vector<int> seen;
  for (int food : dishes) {
    if (std::find(seen.begin(), seen.end(), food) != seen.end()) continue;
    seen.push_back(food);
    if (std::string why = DishPlateProblem(catalogue, food); !why.empty()) {
      plan.problems.push_back(why);
      continue;
    }
    const FoodData& dish = *catalogue.Food(food);
    // The plate: the one kept for this dish if any, else the free plate with most room around it.
    std::vector<int> plates;
    for (const auto& [p, f] : keepPlates) {
      if (f == food && p >= 0 && p < static_cast<int>(stations.size()) && !use.taken[static_cast<size_t>(p)]) plates.push_back(p);
    }
    for (int i = 0; i < static_cast<int>(stations.size()); ++i) {
      if (stations[static_cast<size_t>(i)].type != NodeType::Plate || use.taken[static_cast<size_t>(i)]) continue;
      auto kept = keepPlates.find(i);
      const bool keptForOther = kept != keepPlates.end() && kept->second != food &&
                                std::find(dishes.begin(), dishes.end(), kept->second) != dishes.end();
      if (!keptForOther && std::find(plates.begin(), plates.end(), i) == plates.end()) plates.push_back(i);
    }
    std::string why = "no free plate station";
    bool done = false;
    for (int plate : plates) {
      Usage trial = use;
      trial.taken[static_cast<size_t>(plate)] = true;
      bool ok = true;
      std::vector<FoodIngredient> entries;
      for (const FoodIngredient& e : dish.foodIngredients) {
        if (std::find(entries.begin(), entries.end(), e) != entries.end()) continue;
        entries.push_back(e);
        if (!PlanEntry(catalogue, stations, clear, e, plate, food, trial, why)) {
          ok = false;
          break;
        }
      }
      if (!ok) continue;
      use = trial;
      plan.plateFood[plate] = food;
      plan.planned.push_back(food);
      done = true;
      break;
    }
    if (!done) plan.problems.push_back("dish " + dish.name + ": " + why);
  }
  plan.links = use.links;
  return plan;
}
