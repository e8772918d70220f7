// Planning one dish at a time: a plate, then for each recipe entry the chain backwards from the
// plate (last tool first), reusing ingredient stations and cooks while their line limits allow.
// Nearest choices are tried first; when a chain cannot be finished (an obstacle or a station in
// the way), the next choices and other orders of the entries are tried. A dish whose chains
// cannot all be completed takes back what it reserved.
#include "game/model/board_plan.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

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

// The free stations of a kind that may send to target, nearest first (ties in station order).
std::vector<int> Candidates(const std::vector<PlanStation>& stations, const Usage& use, const ClearPath& clear,
                            int target, const std::function<bool(int)>& fits) {
  std::vector<std::pair<float, int>> found;
  for (int i = 0; i < static_cast<int>(stations.size()); ++i) {
    if (!fits(i) || use.out[static_cast<size_t>(i)] >= stations[static_cast<size_t>(i)].outLimit) continue;
    if (!clear(i, target)) continue;
    found.emplace_back(glm::distance(stations[static_cast<size_t>(i)].position, stations[static_cast<size_t>(target)].position), i);
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> order;
  for (const auto& [distance, i] : found) order.push_back(i);
  return order;
}

// Feeds the ingredient station ing with a cook unless one already does; false when no cook can.
bool FeedIngredient(const std::vector<PlanStation>& stations, const ClearPath& clear, int ing, int food, Usage& use,
                    std::string& why) {
  if (use.fed[static_cast<size_t>(ing)]) return true;
  const std::vector<int> cooks = Candidates(stations, use, clear, ing,
                                            [&](int i) { return stations[static_cast<size_t>(i)].type == NodeType::Cook; });
  if (cooks.empty()) {
    why = "no cook station with a free line can reach " + stations[static_cast<size_t>(ing)].name;
    return false;
  }
  use.out[static_cast<size_t>(cooks.front())]++;
  use.fed[static_cast<size_t>(ing)] = true;
  use.links.push_back({cooks.front(), ing, food});
  return true;
}

// Plans the rest of a chain into target: tools[0..step) still to place (the last one sends to
// target), then the ingredient station and its cook. Tries the nearest choice first and the
// others when the chain cannot be finished from it, so a station walled off from one tool can
// still reach another. use is changed only on success.
bool PlanChain(const NodesScriptable& catalogue, const std::vector<PlanStation>& stations, const ClearPath& clear,
               const FoodIngredient& entry, const std::vector<std::string>& tools, size_t step, int target, int food,
               Usage& use, std::string& why) {
  if (step > 0) {
    const std::string& name = tools[step - 1];
    const int targetTool = stations[static_cast<size_t>(target)].type == NodeType::Tool
                               ? stations[static_cast<size_t>(target)].productIndex
                               : -1;
    const std::vector<int> choices = Candidates(stations, use, clear, target, [&](int i) {
      const PlanStation& s = stations[static_cast<size_t>(i)];
      if (s.type != NodeType::Tool || use.taken[static_cast<size_t>(i)]) return false;
      const Node* record = catalogue.Get(NodeType::Tool, s.productIndex);
      return record && record->name == name && s.productIndex != targetTool;
    });
    if (choices.empty()) {
      why = "no free " + name + " station can reach " + stations[static_cast<size_t>(target)].name;
      return false;
    }
    for (int t : choices) {
      Usage trial = use;
      trial.taken[static_cast<size_t>(t)] = true;
      trial.out[static_cast<size_t>(t)]++;
      trial.links.push_back({t, target, food});
      if (PlanChain(catalogue, stations, clear, entry, tools, step - 1, t, food, trial, why)) {
        use = std::move(trial);
        return true;
      }
    }
    return false;
  }
  // An ingredient station already fed by a cook saves a cook line, so those come first.
  const auto ingredientFits = [&](bool mustBeFed) {
    return [&, mustBeFed](int i) {
      const PlanStation& s = stations[static_cast<size_t>(i)];
      return s.type == NodeType::Ingredient && s.productIndex == entry.ingredientIndex &&
             (!mustBeFed || use.fed[static_cast<size_t>(i)]);
    };
  };
  std::vector<int> choices = Candidates(stations, use, clear, target, ingredientFits(true));
  for (int i : Candidates(stations, use, clear, target, ingredientFits(false)))
    if (std::find(choices.begin(), choices.end(), i) == choices.end()) choices.push_back(i);
  if (choices.empty()) {
    const Node& ingredient = catalogue.ingredients[static_cast<size_t>(entry.ingredientIndex)];
    why = "no " + ingredient.name + " station with a free line can reach " + stations[static_cast<size_t>(target)].name;
    return false;
  }
  for (int ing : choices) {
    Usage trial = use;
    trial.out[static_cast<size_t>(ing)]++;
    trial.links.push_back({ing, target, food});
    if (FeedIngredient(stations, clear, ing, food, trial, why)) {
      use = std::move(trial);
      return true;
    }
  }
  return false;
}

// Plans the chain of one recipe entry into plate; false (and why) when a station is missing.
bool PlanEntry(const NodesScriptable& catalogue, const std::vector<PlanStation>& stations, const ClearPath& clear,
               const FoodIngredient& entry, int plate, int food, Usage& use, std::string& why) {
  const Node& ingredient = catalogue.ingredients[static_cast<size_t>(entry.ingredientIndex)];
  const std::vector<std::string> tools = ToolsOnTheWay(ingredient, entry.formIndex);
  return PlanChain(catalogue, stations, clear, entry, tools, tools.size(), plate, food, use, why);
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

namespace {

// Plans one dish on what use leaves free; on success use and plan take it.
bool PlanDish(const NodesScriptable& catalogue, const std::vector<PlanStation>& stations, int food,
              const std::vector<int>& dishes, const ClearPath& clear, const std::map<int, int>& keepPlates, Usage& use,
              BoardPlan& plan, std::string& why) {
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
  why = "no free plate station";
  std::vector<FoodIngredient> entries;
  for (const FoodIngredient& e : dish.foodIngredients)
    if (std::find(entries.begin(), entries.end(), e) == entries.end()) entries.push_back(e);
  for (int plate : plates) {
    // The recipe's order first; when an entry takes the only station another one could reach,
    // the other orders (at most 24 for a dish of four).
    std::vector<size_t> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    do {
      Usage trial = use;
      trial.taken[static_cast<size_t>(plate)] = true;
      bool ok = true;
      for (size_t i : order) {
        if (!PlanEntry(catalogue, stations, clear, entries[i], plate, food, trial, why)) {
          ok = false;
          break;
        }
      }
      if (!ok) continue;
      use = trial;
      plan.plateFood[plate] = food;
      plan.planned.push_back(food);
      return true;
    } while (std::next_permutation(order.begin(), order.end()));
  }
  return false;
}

// A cook with a line to spare (nearest first) that can feed cook `grown`, or -1.
int FeederCook(const std::vector<PlanStation>& stations, const Usage& use, const ClearPath& clear, int grown) {
  const std::vector<int> cooks = Candidates(stations, use, clear, grown, [&](int i) {
    return i != grown && stations[static_cast<size_t>(i)].type == NodeType::Cook;
  });
  return cooks.empty() ? -1 : cooks.front();
}

// For a dish that could not be planned: a cook that, one line richer, would let it be planned,
// and a cook to feed it power. Adds the feeding line to use; true when it did.
bool FeedACookForDish(const NodesScriptable& catalogue, const std::vector<PlanStation>& stations, int food,
                      const std::vector<int>& dishes, const ClearPath& clear, const std::map<int, int>& keepPlates,
                      Usage& use, int& feeder, int& grown) {
  for (int b = 0; b < static_cast<int>(stations.size()); ++b) {
    const PlanStation& cook = stations[static_cast<size_t>(b)];
    if (cook.type != NodeType::Cook || cook.outLimitGrown <= cook.outLimit) continue;
    const int a = FeederCook(stations, use, clear, b);
    if (a < 0) continue;
    std::vector<PlanStation> richer = stations;
    richer[static_cast<size_t>(b)].outLimit++;
    Usage trial = use;
    trial.out[static_cast<size_t>(a)]++;  // the feeding line is one of a's
    BoardPlan scratch;
    std::string why;
    if (!PlanDish(catalogue, richer, food, dishes, clear, keepPlates, trial, scratch, why)) continue;
    use.out[static_cast<size_t>(a)]++;
    use.links.push_back({a, b, food});
    feeder = a;
    grown = b;
    return true;
  }
  return false;
}

}  // namespace

BoardPlan PlanBoard(const NodesScriptable& catalogue, const std::vector<PlanStation>& stations,
                    const std::vector<int>& dishes, const ClearPath& clear, const std::map<int, int>& keepPlates) {
  BoardPlan plan;
  Usage use;
  use.out.assign(stations.size(), 0);
  use.taken.assign(stations.size(), false);
  use.fed.assign(stations.size(), false);
  std::vector<int> seen, unplanned;
  std::vector<std::string> whyNot;
  for (int food : dishes) {
    if (std::find(seen.begin(), seen.end(), food) != seen.end()) continue;
    seen.push_back(food);
    if (std::string why = DishPlateProblem(catalogue, food); !why.empty()) {
      plan.problems.push_back(why);
      continue;
    }
    std::string why;
    if (PlanDish(catalogue, stations, food, dishes, clear, keepPlates, use, plan, why)) continue;
    unplanned.push_back(food);
    whyNot.push_back(why);
  }
  // What lacks a cook's line waits for a cook grown by another one's power.
  for (size_t i = 0; i < unplanned.size(); ++i) {
    const FoodData& dish = *catalogue.Food(unplanned[i]);
    int feeder = -1, grown = -1;
    if (FeedACookForDish(catalogue, stations, unplanned[i], dishes, clear, keepPlates, use, feeder, grown))
      plan.problems.push_back("dish " + dish.name + ": waits for " + stations[static_cast<size_t>(grown)].name +
                              " to grow, fed by " + stations[static_cast<size_t>(feeder)].name);
    else
      plan.problems.push_back("dish " + dish.name + ": " + whyNot[i]);
  }
  plan.links = use.links;
  return plan;
}
