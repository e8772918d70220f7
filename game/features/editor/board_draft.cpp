// Reading and writing the draft as a board template, edits with undo, and checks by element.
#include "game/features/editor/board_draft.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/data_errors.h"
#include "game/boardlink/linked_board.h"

namespace editor {
namespace {

using nlohmann::json;

bool ReadType(const json& value, NodeType& out) {
  for (NodeType type : {NodeType::Cook, NodeType::Ingredient, NodeType::Tool, NodeType::Plate, NodeType::Table}) {
    if ((value.is_string() && value.get<std::string>() == NodeTypeName(type)) ||
        (value.is_number_integer() && value.get<int>() == static_cast<int>(type))) {
      out = type;
      return true;
    }
  }
  return false;
}

glm::vec2 ReadPosition(const json& object) {
  const json* p = object.contains("position") ? &object["position"] : nullptr;
  if (!p || !p->is_array() || p->size() != 3 || !(*p)[0].is_number() || !(*p)[2].is_number()) return glm::vec2(0.0f);
  return {(*p)[0].get<float>(), (*p)[2].get<float>()};
}

// The holder objects of the board's Elements (Nodes, Tables, Obstacles), by name.
std::map<std::string, json*> Holders(json& board) {
  std::map<std::string, json*> holders;
  if (!board.is_object() || !board.contains("children") || !board["children"].is_array()) return holders;
  for (json& child : board["children"]) {
    if (!child.is_object() || child.value("name", "") != "Elements" || !child.contains("children")) continue;
    for (json& holder : child["children"])
      if (holder.is_object() && holder.contains("name") && holder["name"].is_string())
        holders[holder["name"].get<std::string>()] = &holder;
  }
  return holders;
}

json* LevelFields(json& board) {
  if (!board.is_object() || !board.contains("components") || !board["components"].is_array()) return nullptr;
  for (json& component : board["components"])
    if (component.is_object() && component.value("type", "") == "Level") {
      if (!component.contains("fields") || !component["fields"].is_object()) component["fields"] = json::object();
      return &component["fields"];
    }
  return nullptr;
}

std::vector<int> ReadIndexes(const json& fields, const char* key) {
  std::vector<int> out;
  if (fields.contains(key) && fields[key].is_array())
    for (const json& v : fields[key])
      if (v.is_number_integer()) out.push_back(v.get<int>());
  return out;
}

std::string BaseName(const DraftElement& e) {
  if (e.kind == ElementKind::Obstacle) {
    const size_t slash = e.obstacleTemplate.rfind('/');
    return slash == std::string::npos ? e.obstacleTemplate : e.obstacleTemplate.substr(slash + 1);
  }
  return std::string(NodeTypeName(e.type));
}

}  // namespace

glm::vec2 BoardDraft::Snap(glm::vec2 p) { return glm::vec2(std::round(p.x / kGrid), std::round(p.y / kGrid)) * kGrid; }

BoardDraft BoardDraft::FromTemplate(const json& board) {
  BoardDraft draft;
  json copy = board;
  for (const char* holderName : {"Nodes", "Tables", "Obstacles"}) {
    auto holders = Holders(copy);
    auto it = holders.find(holderName);
    if (it == holders.end() || !it->second->contains("children") || !(*it->second)["children"].is_array()) continue;
    for (const json& child : (*it->second)["children"]) {
      if (!child.is_object()) continue;
      DraftElement e;
      e.position = ReadPosition(child);
      if (std::string(holderName) == "Obstacles") {
        e.kind = ElementKind::Obstacle;
        e.obstacleTemplate = child.value("template", "Obstacles/Counter");
        if (child.contains("rotation") && child["rotation"].is_array() && child["rotation"].size() == 3 &&
            child["rotation"][1].is_number())
          e.turn = child["rotation"][1].get<float>();
      } else {
        const json nc = child.contains("fields") && child["fields"].is_object()
                            ? child["fields"].value("NodeController", json::object())
                            : json::object();
        if (!nc.contains("type") || !ReadType(nc["type"], e.type)) continue;
        e.productIndex = nc.value("productIndex", 0);
        e.startActive = nc.value("startActive", false);
        e.startPower = nc.value("startPower", 1);
      }
      e.name = child.value("name", "");
      e.id = draft.nextId_++;
      e.name = draft.UniqueName(e.name.empty() ? BaseName(e) : e.name, e.id);
      draft.elements_.push_back(std::move(e));
    }
  }
  if (const json* fields = LevelFields(copy)) {
    draft.level_.customerCount = fields->value("customerCount", 3);
    draft.level_.forcedOrderIndexes = ReadIndexes(*fields, "forcedOrderIndexes");
    draft.level_.possibleOrderIndexes = ReadIndexes(*fields, "possibleOrderIndexes");
    draft.level_.timeLimit = fields->value("timeLimit", 0.0f);
  }
  return draft;
}

json BoardDraft::ToTemplate(const json& base, const std::string& name) const {
  json board = base;
  board["name"] = name;
  board.erase("_doc");
  if (json* fields = LevelFields(board)) {
    (*fields)["customerCount"] = level_.customerCount;
    (*fields)["forcedOrderIndexes"] = level_.forcedOrderIndexes;
    (*fields)["possibleOrderIndexes"] = level_.possibleOrderIndexes;
    if (level_.timeLimit > 0.0f) (*fields)["timeLimit"] = level_.timeLimit;
    else fields->erase("timeLimit");
    // The base board's lesson names its own stations: a made board has none.
    (*fields)["tutorialNodes"] = json::array();
    (*fields)["unlockedFoodIndex"] = -1;
  }
  if (board.contains("children") && board["children"].is_array()) {
    json& children = board["children"];
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](const json& c) { return c.is_object() && c.value("name", "") == "Tutorial"; }),
                   children.end());
  }
  json nodes = json::array(), tables = json::array(), obstacles = json::array();
  for (const DraftElement& e : elements_) {
    const json position = {e.position.x, 0, e.position.y};
    if (e.kind == ElementKind::Obstacle) {
      json entry = {{"template", e.obstacleTemplate}, {"name", e.name}, {"position", position}};
      if (e.turn != 0.0f) entry["rotation"] = {0, e.turn, 0};
      obstacles.push_back(std::move(entry));
      continue;
    }
    json entry = {{"template", std::string(NodeTemplateName(e.type))},
                  {"name", e.name},
                  {"position", position},
                  {"fields",
                   {{"NodeController",
                     {{"type", std::string(NodeTypeName(e.type))},
                      {"productIndex", e.productIndex},
                      {"startActive", e.startActive},
                      {"startPower", e.startPower}}}}}};
    (e.type == NodeType::Table ? tables : nodes).push_back(std::move(entry));
  }
  auto holders = Holders(board);
  if (holders.count("Nodes")) (*holders["Nodes"])["children"] = nodes;
  if (holders.count("Tables")) (*holders["Tables"])["children"] = tables;
  if (holders.count("Obstacles")) (*holders["Obstacles"])["children"] = obstacles;
  return board;
}

void BoardDraft::Remember() {
  undo_.push_back({elements_, level_});
  redo_.clear();
}

std::string BoardDraft::UniqueName(const std::string& wanted, int exceptId) const {
  auto taken = [&](const std::string& name) {
    return std::any_of(elements_.begin(), elements_.end(),
                       [&](const DraftElement& e) { return e.id != exceptId && e.name == name; });
  };
  // Names stand in field paths ("Nodes/Cook 2.NodeController"): no separators in them.
  std::string clean;
  for (char c : wanted) clean += (c == '/' || c == '.') ? ' ' : c;
  if (clean.empty()) clean = "Element";
  if (!taken(clean)) return clean;
  for (int n = 2;; ++n)
    if (!taken(clean + " " + std::to_string(n))) return clean + " " + std::to_string(n);
}

int BoardDraft::Place(DraftElement element) {
  Remember();
  element.id = nextId_++;
  element.position = Snap(element.position);
  if (element.name.empty()) {
    // "Cook 1", "Cook 2", ...: the first number no element of the draft uses.
    for (int n = 1; element.name.empty(); ++n) {
      const std::string candidate = BaseName(element) + " " + std::to_string(n);
      if (UniqueName(candidate, element.id) == candidate) element.name = candidate;
    }
  } else {
    element.name = UniqueName(element.name, element.id);
  }
  elements_.push_back(std::move(element));
  return elements_.back().id;
}

bool BoardDraft::Move(int id, glm::vec2 position) {
  auto it = std::find_if(elements_.begin(), elements_.end(), [&](const DraftElement& e) { return e.id == id; });
  if (it == elements_.end() || Snap(position) == it->position) return false;
  Remember();
  it = std::find_if(elements_.begin(), elements_.end(), [&](const DraftElement& e) { return e.id == id; });
  it->position = Snap(position);
  return true;
}

bool BoardDraft::Remove(int id) {
  auto it = std::find_if(elements_.begin(), elements_.end(), [&](const DraftElement& e) { return e.id == id; });
  if (it == elements_.end()) return false;
  const size_t at = static_cast<size_t>(it - elements_.begin());
  Remember();
  elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(at));
  return true;
}

bool BoardDraft::SetStart(int id, bool startActive, int startPower) {
  auto it = std::find_if(elements_.begin(), elements_.end(), [&](const DraftElement& e) { return e.id == id; });
  if (it == elements_.end() || it->kind != ElementKind::Station ||
      (it->startActive == startActive && it->startPower == startPower))
    return false;
  const size_t at = static_cast<size_t>(it - elements_.begin());
  Remember();
  elements_[at].startActive = startActive;
  elements_[at].startPower = startPower;
  return true;
}

bool BoardDraft::SetTurn(int id, float degrees) {
  auto it = std::find_if(elements_.begin(), elements_.end(), [&](const DraftElement& e) { return e.id == id; });
  if (it == elements_.end() || it->kind != ElementKind::Obstacle || it->turn == degrees) return false;
  const size_t at = static_cast<size_t>(it - elements_.begin());
  Remember();
  elements_[at].turn = degrees;
  return true;
}

void BoardDraft::SetLevel(const DraftLevel& level) {
  if (level == level_) return;
  Remember();
  level_ = level;
}

bool BoardDraft::Restore(std::vector<State>& from, std::vector<State>& to) {
  if (from.empty()) return false;
  to.push_back({elements_, level_});
  elements_ = std::move(from.back().elements);
  level_ = std::move(from.back().level);
  from.pop_back();
  return true;
}

bool BoardDraft::Undo() { return Restore(undo_, redo_); }
bool BoardDraft::Redo() { return Restore(redo_, undo_); }

const DraftElement* BoardDraft::Find(int id) const {
  for (const DraftElement& e : elements_)
    if (e.id == id) return &e;
  return nullptr;
}

int BoardDraft::At(glm::vec2 position) const {
  int best = 0;
  float bestDistance = kGrid * 1.5f;
  for (const DraftElement& e : elements_) {
    const glm::vec2 d = e.position - position;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = e.id;
    }
  }
  return best;
}

DraftFaults CheckDraft(const BoardDraft& draft, const json& base, const Properties* properties) {
  static const std::string kName = "Draft";
  engine::DataErrors errors;
  boardlink::CheckBoardJson(draft.ToTemplate(base, kName), properties, errors);
  DraftFaults faults;
  for (const engine::DataError& fault : errors.errors()) {
    // "Draft/Elements/Nodes/Cook 2.NodeController.startPower" names element "Cook 2".
    int id = 0;
    std::string field = fault.path;
    const std::string prefix = kName + "/Elements/";
    if (fault.path.rfind(prefix, 0) == 0) {
      const size_t holderEnd = fault.path.find('/', prefix.size());
      if (holderEnd != std::string::npos) {
        const size_t nameEnd = fault.path.find_first_of("./", holderEnd + 1);
        const std::string name = fault.path.substr(holderEnd + 1, nameEnd - holderEnd - 1);
        for (const DraftElement& e : draft.elements())
          if (e.name == name) {
            id = e.id;
            field = nameEnd == std::string::npos ? "" : fault.path.substr(nameEnd + 1);
          }
      }
    } else if (fault.path.rfind(kName + ".", 0) == 0) {
      field = fault.path.substr(kName.size() + 1);
    }
    faults.byElement[id].push_back(field.empty() ? fault.message : field + ": " + fault.message);
  }
  return faults;
}

}  // namespace editor
