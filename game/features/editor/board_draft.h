// The board being made in the editor: stations, tables and obstacles on a grid, the level's
// settings, and every edit undoable. It reads any board template (a shipped one, a link's, an
// exported one) and writes the same template format, on a base board that gives the camera,
// floor and holders; its checks are the ones `brigade-sim validate` runs, each fault placed on
// the element whose object it names.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "game/config/node_type.h"

struct Properties;

namespace editor {

// What stands on a board square: a station of a kind, or an obstacle.
enum class ElementKind { Station, Obstacle };

struct DraftElement {
  int id = 0;                    // stable while the draft lives (undo keeps it)
  ElementKind kind = ElementKind::Station;
  std::string name;              // object name on the board, unique in the draft
  NodeType type = NodeType::Cook;       // stations: the catalogue list
  int productIndex = 0;                 // stations: the record in it
  bool startActive = false;             // stations: switched on at the start
  int startPower = 1;                   // stations: power at the start
  std::string obstacleTemplate;         // obstacles: "Obstacles/Counter", "Obstacles/Crate", "Obstacles/Wall"
  float turn = 0.0f;                    // obstacles: degrees about the vertical axis
  glm::vec2 position{0.0f};             // board x and z, on the grid
  bool operator==(const DraftElement&) const = default;
};

struct DraftLevel {
  int customerCount = 3;
  std::vector<int> forcedOrderIndexes;    // dishes the first customers ask for, in order
  std::vector<int> possibleOrderIndexes;  // dishes the others draw from
  float timeLimit = 0.0f;                 // seconds on the clock; 0: none
  bool operator==(const DraftLevel&) const = default;
};

class BoardDraft {
 public:
  // Squares of the placement grid, world units.
  static constexpr float kGrid = 0.5f;

  BoardDraft() = default;
  // The elements and settings of a board template (anything else of it is the base's business).
  static BoardDraft FromTemplate(const nlohmann::json& board);

  // The board named name as a template: base (a board template) with its stations, tables,
  // obstacles and level settings replaced by the draft's, and its lesson left out.
  [[nodiscard]] nlohmann::json ToTemplate(const nlohmann::json& base, const std::string& name) const;

  // Edits. Positions snap to the grid; each successful edit can be undone.
  int Place(DraftElement element);         // the new element's id (its name made unique)
  bool Move(int id, glm::vec2 position);
  bool Remove(int id);
  bool SetStart(int id, bool startActive, int startPower);
  // An obstacle's turn about the vertical axis, degrees.
  bool SetTurn(int id, float degrees);
  void SetLevel(const DraftLevel& level);
  bool Undo();
  bool Redo();
  [[nodiscard]] bool canUndo() const { return !undo_.empty(); }
  [[nodiscard]] bool canRedo() const { return !redo_.empty(); }

  [[nodiscard]] const std::vector<DraftElement>& elements() const { return elements_; }
  [[nodiscard]] const DraftLevel& level() const { return level_; }
  [[nodiscard]] const DraftElement* Find(int id) const;
  // The element whose square holds the point (nearest within half a square and a bit), or 0.
  [[nodiscard]] int At(glm::vec2 position) const;

  static glm::vec2 Snap(glm::vec2 position);

 private:
  struct State {
    std::vector<DraftElement> elements;
    DraftLevel level;
  };
  void Remember();
  // Goes back to from's last state, keeping the present one on to.
  bool Restore(std::vector<State>& from, std::vector<State>& to);
  std::string UniqueName(const std::string& wanted, int exceptId) const;

  std::vector<DraftElement> elements_;
  DraftLevel level_;
  int nextId_ = 1;
  std::vector<State> undo_, redo_;
};

// The faults of a draft as `brigade-sim validate` finds them, by element id (0: the board as a
// whole, such as the customer count or the dishes), each "field: what is wrong".
struct DraftFaults {
  std::map<int, std::vector<std::string>> byElement;
  [[nodiscard]] bool ok() const { return byElement.empty(); }
};
DraftFaults CheckDraft(const BoardDraft& draft, const nlohmann::json& base, const Properties* properties);

}  // namespace editor
