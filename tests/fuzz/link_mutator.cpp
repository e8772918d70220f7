// Tree mutations of a link's envelope: pick a node, change it, write the envelope back.
#include "tests/fuzz/link_mutator.h"

#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Keys and names a board link's tree is made of, and names of things a board must not hold.
const char* const kKeys[] = {"board", "proof", "mean", "min", "rules", "name", "components", "children", "template",
                             "fields", "type", "id", "position", "rotation", "NodeController", "productIndex",
                             "startActive", "startPower", "customerCount", "forcedOrderIndexes",
                             "possibleOrderIndexes", "timeLimit", "patienceScale", "tutorialNodes", "unlockedFoodIndex",
                             "fixedOrders", "prepTime", "orderWaves", "atCustomer", "linePar", "idea", "min", "max",
                             "Elements", "Nodes", "Tables", "Obstacles", "Floor", "Level", "listener", "onTriggered",
                             "action", "target", "$ref"};
const char* const kNames[] = {"_Levels/Linked", "_Levels/Day1_1", "Nodes/CookNode", "Nodes/TableNode", "Obstacles/Crate",
                              "UI/MainCanvas", "PanelDebug", "GameEventResponder", "Game.GameWin", "Game.RestartLevel",
                              "Cook", "Table", "Tutorial", "Level", "@camera", "shared-tool+reroute", ""};

json EdgeValue(std::mt19937& random) {
  switch (random() % 12) {
    case 0: return 0;
    case 1: return -1;
    case 2: return std::numeric_limits<int32_t>::max();
    case 3: return std::numeric_limits<int32_t>::min();
    case 4: return 1e39;
    case 5: return -0.5;
    case 6: return std::string(random() % 300, 'x');
    case 7: return json::object();
    case 8: return json::array();
    case 9: return random() % 2 == 0;
    case 10: return json::array({0, 0, 0});
    default: return kNames[random() % (sizeof kNames / sizeof *kNames)];
  }
}

void Collect(json& node, std::vector<json*>& out) {
  if (out.size() >= 20000) return;
  out.push_back(&node);
  if (node.is_object())
    for (auto& [key, value] : node.items()) Collect(value, out);
  else if (node.is_array())
    for (json& value : node) Collect(value, out);
}

void MutateTree(json& root, std::mt19937& random) {
  std::vector<json*> nodes;
  Collect(root, nodes);
  json& at = *nodes[random() % nodes.size()];
  const json donor = *nodes[random() % nodes.size()];
  switch (random() % 7) {
    case 0:  // a key or entry dropped
      if (at.is_object() && !at.empty()) at.erase(std::next(at.begin(), static_cast<long>(random() % at.size())));
      else if (at.is_array() && !at.empty()) at.erase(at.begin() + static_cast<long>(random() % at.size()));
      break;
    case 1:  // an entry repeated, a few or many times
      if (at.is_array() && !at.empty()) {
        const json entry = at[random() % at.size()];
        const size_t times = random() % 4 == 0 ? 100 + random() % 3000 : 1 + random() % 8;
        for (size_t i = 0; i < times; ++i) at.push_back(entry);
      }
      break;
    case 2:  // a known key with an edge value or another part of the tree
      if (at.is_object()) at[kKeys[random() % (sizeof kKeys / sizeof *kKeys)]] = random() % 2 ? EdgeValue(random) : donor;
      else if (at.is_array()) at.push_back(random() % 2 ? EdgeValue(random) : donor);
      break;
    case 3:  // a value swapped for an edge value
      at = EdgeValue(random);
      break;
    case 4:  // a part of the tree put in another place
      at = donor;
      break;
    case 5:  // a number nudged
      if (at.is_number_integer()) at = at.get<int64_t>() + static_cast<int64_t>(random() % 5) - 2;
      else if (at.is_number_float()) at = at.get<double>() * (random() % 2 ? 2.0 : -1.0);
      else at = static_cast<int64_t>(random() % 50);
      break;
    default:  // a string turned into a known name
      at = kNames[random() % (sizeof kNames / sizeof *kNames)];
      break;
  }
}

}  // namespace

size_t MutateLinkEnvelope(uint8_t* data, size_t size, size_t maxSize, unsigned seed,
                          size_t (*byteMutate)(uint8_t*, size_t, size_t)) {
  std::mt19937 random(seed);
  json root = json::from_msgpack(data, data + size, true, false);
  if (root.is_discarded() || random() % 4 == 0) return byteMutate(data, size, maxSize);
  for (unsigned i = 0, n = 1 + random() % 3; i < n; ++i) MutateTree(root, random);
  const std::vector<uint8_t> bytes = json::to_msgpack(root);
  if (bytes.size() > maxSize) return byteMutate(data, size, maxSize);
  std::memcpy(data, bytes.data(), bytes.size());
  return bytes.size();
}
