// ExportBoardTemplate: a board json rewritten with the key order of the shipped board files.
// Objects read from a link come back with their keys sorted; the table below puts them back
// where tools/levels/days.py and the hand-written days put them.
#include "game/boardlink/board_export.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <utility>
#include <vector>

namespace boardlink {
namespace {

using nlohmann::json;

// Keys of the shipped boards in their written order. Only keys met in the same object are ever
// compared, so one list serves scene objects, components and their fields.
constexpr std::string_view kKeyOrder[] = {
    // a component's type (and a station's kind) leads its object
    "type",
    // a scene object
    "template", "name", "_doc", "id", "tag", "layer", "active", "position", "rotation", "scale",
    // the board's Level
    "customerCount", "forcedOrderIndexes", "possibleOrderIndexes", "unlockedFoodIndex", "timeLimit", "patienceScale",
    "tutorialNodes", "fixedOrders", "prepTime", "orderWaves", "atCustomer", "linePar", "idea",
    // a station
    "productIndex", "startActive", "startPower",
    // tutorial pairs and steps, speech bubbles
    "startNode", "endNode", "deleteLineIndex", "dontForce", "dontShowHand", "dontPause", "followLine", "delay",
    "speech", "effector", "anchor", "closeDirection", "direction",
    // the board's holders, camera, queue, areas and widgets
    "virtualCamera", "fieldOfView", "deleteCircle", "customerLineStartPosition", "customerLineLeavePosition",
    "nodesHolder", "tablesHolder", "obstacleHolder", "linesHolder", "customersHolder", "waitersHolder", "stepsHolder",
    "min", "max", "height", "size", "center", "anchorMin", "anchorMax", "sizeDelta",
    // what an object holds comes last
    "fields", "components", "children",
};

size_t RankOf(const std::string& key) {
  const auto* found = std::find(std::begin(kKeyOrder), std::end(kKeyOrder), key);
  return static_cast<size_t>(found - std::begin(kKeyOrder));  // unknown keys: past every known one
}

// Appends value as nlohmann's dump(1, ' ', true, replace) writes it at this depth, with every
// object's keys in the shipped order. Written here rather than through ordered_json: a second JSON
// type brings a second copy of the library's code, a large part of the browser's download.
void Write(const json& value, size_t depth, std::string& out) {
  const bool object = value.is_object(), array = value.is_array();
  if ((!object && !array) || value.empty()) {
    // Strings as plain ASCII escapes, a broken UTF-8 sequence as U+FFFD; numbers, {} and [] as dumped.
    out += value.dump(-1, ' ', true, json::error_handler_t::replace);
    return;
  }
  out += object ? "{\n" : "[\n";
  bool first = true;
  auto next = [&] {
    if (!first) out += ",\n";
    first = false;
    out.append(depth + 1, ' ');
  };
  if (object) {
    std::vector<std::pair<size_t, std::string>> keys;
    for (const auto& item : value.items()) keys.emplace_back(RankOf(item.key()), item.key());
    std::sort(keys.begin(), keys.end());  // known keys by rank, the rest alphabetically after them
    for (const auto& [rank, key] : keys) {
      next();
      Write(json(key), depth + 1, out);
      out += ": ";
      Write(value.at(key), depth + 1, out);
    }
  } else {
    for (const json& item : value) {
      next();
      Write(item, depth + 1, out);
    }
  }
  out += '\n';
  out.append(depth, ' ');
  out += object ? '}' : ']';
}

}  // namespace

bool IsBoardName(std::string_view name) {
  if (name.empty() || name.size() > kMaxBoardNameChars) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string ExportBoardTemplate(const json& board, const std::string& name) {
  assert(IsBoardName(name));
  json named = board.is_object() ? board : json::object();
  named["name"] = name;
  // Escaped as the shipped files are (plain ASCII); a broken UTF-8 sequence becomes U+FFFD
  // rather than stopping the export.
  std::string text;
  Write(named, 0, text);
  return text + "\n";
}

}  // namespace boardlink
