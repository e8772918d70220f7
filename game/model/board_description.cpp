// The description turned into a shared board's shape and read as one.
#include "game/model/board_description.h"

#include <functional>
#include <initializer_list>

namespace model {
namespace {

using nlohmann::json;

// Turns the short hand-written form into the nested template JSON of a board and passes that to
// ReadLinkedBoard. Each list entry is checked for unknown keys, then rewritten by the converter
// for its kind. The first fault ends the reading and is the one reported, with the place where it
// was found. Values are mostly carried over unchecked, because the strict reading at the end
// judges them.
bool OnlyKeys(const json& object, std::initializer_list<const char*> keys, const std::string& at, std::string& fault) {
  if (!object.is_object()) {
    fault = at + " is not an object";
    return false;
  }
  for (const auto& item : object.items()) {
    bool known = false;
    for (const char* k : keys) known = known || item.key() == k;
    if (!known) {
      fault = at + " has an unknown key '" + item.key() + "'";
      return false;
    }
  }
  return true;
}

// [x, z] as a template's position [x, 0, z]; anything else is left for the strict reading to refuse.
json Position(const json& at) {
  if (at.is_array() && at.size() == 2) return json::array({at[0], 0, at[1]});
  return at;
}

bool Station(const json& in, NodeType type, const std::string& at, json& out, std::string& fault) {
  if (!OnlyKeys(in, {"type", "index", "at", "power", "active", "name"}, at, fault)) return false;
  // The key check above has also proved that the entry is an object, which value() needs: it
  // throws on any other JSON type. A table gets its type from the list it stands in, whatever its
  // own "type" says.
  json controller = {{"type", type == NodeType::Table ? json(NodeTypeName(NodeType::Table)) : in.value("type", json())},
                     {"productIndex", in.value("index", json(0))},
                     {"startActive", in.value("active", json(false))},
                     {"startPower", in.value("power", json(1))}};
  NodeType named = type;
  if (type != NodeType::Table) {
    bool found = false;
    // Table is not among the kinds tried, so a station that calls itself a table is refused, as is
    // one with no type.
    for (NodeType t : {NodeType::Cook, NodeType::Ingredient, NodeType::Tool, NodeType::Plate})
      if (controller["type"] == NodeTypeName(t)) named = t, found = true;
    if (!found) {
      fault = at + ".type is not Cook, Ingredient, Tool or Plate";
      return false;
    }
  }
  out = {{"template", std::string(NodeTemplateName(named))},
         {"position", in.contains("at") ? Position(in["at"]) : json()},
         {"fields", {{"NodeController", controller}}}};
  // Without a place the key is removed rather than left null, so the strict reading sees it as
  // absent.
  if (!in.contains("at")) out.erase("position");
  if (in.contains("name")) out["name"] = in["name"];
  return true;
}

// The turn is the middle of three rotation values: "turn": 90 becomes [0, 90, 0]. A missing
// template is passed on as null.
bool Obstacle(const json& in, const std::string& at, json& out, std::string& fault) {
  if (!OnlyKeys(in, {"template", "at", "turn", "name"}, at, fault)) return false;
  out = {{"template", in.value("template", json())}};
  if (in.contains("at")) out["position"] = Position(in["at"]);
  if (in.contains("turn")) out["rotation"] = json::array({0, in["turn"], 0});
  if (in.contains("name")) out["name"] = in["name"];
  return true;
}

// A missing list counts as an empty one and succeeds. The converter is given the entry's place for
// its messages, such as "tables[1]" for the second table. On a fault the output may hold the
// entries converted so far, so it must not be used.
bool List(const json& description, const char* key, std::string& fault, const std::function<bool(const json&, const std::string&, json&)>& each,
          json& into) {
  into = json::array();
  if (!description.contains(key)) return true;
  const json& list = description[key];
  if (!list.is_array()) {
    fault = std::string(key) + " is not a list";
    return false;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    json entry;
    if (!each(list[i], std::string(key) + "[" + std::to_string(i) + "]", entry)) return false;
    into.push_back(std::move(entry));
  }
  return true;
}

}  // namespace

std::optional<BoardSpec> ReadBoardDescription(const json& description, std::string& fault) {
  if (!OnlyKeys(description, {"level", "stations", "tables", "obstacles"}, "the description", fault)) return std::nullopt;
  json nodes, tables, obstacles;
  // The || stops at the first list that fails, so a later list cannot overwrite its fault.
  if (!List(description, "stations", fault,
            [&](const json& in, const std::string& at, json& out) { return Station(in, NodeType::Cook, at, out, fault); },
            nodes) ||
      !List(description, "tables", fault,
            [&](const json& in, const std::string& at, json& out) { return Station(in, NodeType::Table, at, out, fault); },
            tables) ||
      !List(description, "obstacles", fault,
            [&](const json& in, const std::string& at, json& out) { return Obstacle(in, at, out, fault); }, obstacles))
    return std::nullopt;
  // The nesting follows the template format: a root with the Level component, then "Elements",
  // then one group for each list. The groups are present even when empty, and missing level
  // settings become an empty object.
  const json board = {
      {"components", json::array({{{"type", "Level"}, {"fields", description.value("level", json::object())}}})},
      {"children", json::array({{{"name", "Elements"},
                                 {"children", json::array({{{"name", "Nodes"}, {"children", nodes}},
                                                           {{"name", "Tables"}, {"children", tables}},
                                                           {{"name", "Obstacles"}, {"children", obstacles}}})}}})}};
  return ReadLinkedBoard(board, fault);
}

}  // namespace model
