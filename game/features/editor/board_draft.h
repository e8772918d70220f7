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

#include "game/model/board_spec.h"

struct Properties;

namespace editor {

// The draft's parts are the board model's.
using ElementKind = model::ElementKind;
using DraftElement = model::BoardElement;
using DraftLevel = model::LevelSettings;

class BoardDraft {
 public:
  // Squares of the placement grid, world units.
  static constexpr float kGrid = 0.5f;

  BoardDraft() = default;
  // A draft of the board, with no history.
  explicit BoardDraft(model::BoardSpec spec);
  // The elements and settings of a board template (model::BoardSpec::FromTemplate).
  static BoardDraft FromTemplate(const nlohmann::json& board) { return BoardDraft(model::BoardSpec::FromTemplate(board)); }

  // The board named name as a template on base (model::BoardSpec::ToTemplate).
  [[nodiscard]] nlohmann::json ToTemplate(const nlohmann::json& base, const std::string& name) const {
    return spec_.ToTemplate(base, name);
  }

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

  [[nodiscard]] const model::BoardSpec& spec() const { return spec_; }
  [[nodiscard]] const std::vector<DraftElement>& elements() const { return spec_.elements; }
  [[nodiscard]] const DraftLevel& level() const { return spec_.level; }
  [[nodiscard]] const DraftElement* Find(int id) const;
  // The element whose square holds the point (nearest within half a square and a bit), or 0.
  [[nodiscard]] int At(glm::vec2 position) const;

  static glm::vec2 Snap(glm::vec2 position);

 private:
  void Remember();
  // Goes back to from's last board, keeping the present one on to.
  bool Restore(std::vector<model::BoardSpec>& from, std::vector<model::BoardSpec>& to);

  model::BoardSpec spec_;
  int nextId_ = 1;
  std::vector<model::BoardSpec> undo_, redo_;
};

// The faults of a draft as `brigade-sim validate` finds them, by element id (0: the board as a
// whole, such as the customer count or the dishes), each "field: what is wrong".
struct DraftFaults {
  std::map<int, std::vector<std::string>> byElement;
  [[nodiscard]] bool ok() const { return byElement.empty(); }
};
DraftFaults CheckDraft(const BoardDraft& draft, const nlohmann::json& base, const Properties* properties);

}  // namespace editor
