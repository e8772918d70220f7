// Edits of the draft with undo, and its checks by element.
#include "game/features/editor/board_draft.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/data_errors.h"
#include "game/boardlink/linked_board.h"

namespace editor {

using nlohmann::json;

// Keeps undo as whole copies of the board: an edit first checks that it would change something,
// then calls Remember, then alters spec_. Undo and Redo move boards between the two stacks.
// nextId_ lies outside those copies, so undoing never rewinds it and a later Place cannot reuse an
// id. CheckDraft writes the draft out as a template and traces each fault back to an element
// through its name.
BoardDraft::BoardDraft(model::BoardSpec spec) : spec_(std::move(spec)) {
  for (const DraftElement& e : spec_.elements) nextId_ = std::max(nextId_, e.id + 1);
}

// Rounds to the nearest grid point, halves away from zero: 0.8 / 0.5 = 1.6 rounds to 2 and gives
// 1.0.
glm::vec2 BoardDraft::Snap(glm::vec2 p) { return glm::vec2(std::round(p.x / kGrid), std::round(p.y / kGrid)) * kGrid; }

// Must run before the change, while spec_ is still the old board. A new edit drops the redo
// boards, which followed from a state now left behind.
void BoardDraft::Remember() {
  undo_.push_back(spec_);
  redo_.clear();
}

int BoardDraft::Place(DraftElement element) {
  Remember();
  element.id = nextId_++;
  element.position = Snap(element.position);
  element.name = element.name.empty() ? model::FirstFreeName(spec_.elements, element)
                                      : model::UniqueName(spec_.elements, element.name, element.id);
  spec_.elements.push_back(std::move(element));
  return spec_.elements.back().id;
}

bool BoardDraft::Move(int id, glm::vec2 position) {
  auto it = std::find_if(spec_.elements.begin(), spec_.elements.end(), [&](const DraftElement& e) { return e.id == id; });
  // Compares the snapped point, so a drag that ends on the same grid point (1.2 snaps back to 1.0)
  // adds no undo step and keeps redo.
  if (it == spec_.elements.end() || Snap(position) == it->position) return false;
  Remember();
  it = std::find_if(spec_.elements.begin(), spec_.elements.end(), [&](const DraftElement& e) { return e.id == id; });
  it->position = Snap(position);
  return true;
}

bool BoardDraft::Remove(int id) {
  auto it = std::find_if(spec_.elements.begin(), spec_.elements.end(), [&](const DraftElement& e) { return e.id == id; });
  if (it == spec_.elements.end()) return false;
  const size_t at = static_cast<size_t>(it - spec_.elements.begin());
  Remember();
  spec_.elements.erase(spec_.elements.begin() + static_cast<std::ptrdiff_t>(at));
  return true;
}

bool BoardDraft::SetStart(int id, bool startActive, int startPower) {
  auto it = std::find_if(spec_.elements.begin(), spec_.elements.end(), [&](const DraftElement& e) { return e.id == id; });
  if (it == spec_.elements.end() || it->kind != ElementKind::Station ||
      (it->startActive == startActive && it->startPower == startPower))
    return false;
  const size_t at = static_cast<size_t>(it - spec_.elements.begin());
  Remember();
  spec_.elements[at].startActive = startActive;
  spec_.elements[at].startPower = startPower;
  return true;
}

bool BoardDraft::SetTurn(int id, float degrees) {
  auto it = std::find_if(spec_.elements.begin(), spec_.elements.end(), [&](const DraftElement& e) { return e.id == id; });
  if (it == spec_.elements.end() || it->kind != ElementKind::Obstacle || it->turn == degrees) return false;
  const size_t at = static_cast<size_t>(it - spec_.elements.begin());
  Remember();
  spec_.elements[at].turn = degrees;
  return true;
}

void BoardDraft::SetLevel(const DraftLevel& level) {
  if (level == spec_.level) return;
  Remember();
  spec_.level = level;
}

bool BoardDraft::Restore(std::vector<model::BoardSpec>& from, std::vector<model::BoardSpec>& to) {
  if (from.empty()) return false;
  // spec_ is moved from here and holds a usable board again only after the next line.
  to.push_back(std::move(spec_));
  spec_ = std::move(from.back());
  from.pop_back();
  return true;
}

bool BoardDraft::Undo() { return Restore(undo_, redo_); }
bool BoardDraft::Redo() { return Restore(redo_, undo_); }

const DraftElement* BoardDraft::Find(int id) const {
  for (const DraftElement& e : spec_.elements)
    if (e.id == id) return &e;
  return nullptr;
}

int BoardDraft::At(glm::vec2 position) const {
  int best = 0;
  // Reach is 0.75 units from an element's position, exclusive. At equal distances the earlier
  // element wins, as only a strictly smaller distance replaces it.
  float bestDistance = kGrid * 1.5f;
  for (const DraftElement& e : spec_.elements) {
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
    // Starts as the full path, so a fault matched to no element is still listed under 0 with its
    // place.
    std::string field = fault.path;
    const std::string prefix = kName + "/Elements/";
    if (fault.path.rfind(prefix, 0) == 0) {
      const size_t holderEnd = fault.path.find('/', prefix.size());
      if (holderEnd != std::string::npos) {
        const size_t nameEnd = fault.path.find_first_of("./", holderEnd + 1);
        // When the path ends with the name, nameEnd is npos and the length is larger than what
        // remains, so substr takes the rest.
        const std::string name = fault.path.substr(holderEnd + 1, nameEnd - holderEnd - 1);
        for (const DraftElement& e : draft.elements())
          if (e.name == name) {
            id = e.id;
            field = nameEnd == std::string::npos ? "" : fault.path.substr(nameEnd + 1);
          }
      }
    } else if (fault.path.rfind(kName + ".", 0) == 0) {
      // "Draft.Level.customerCount" becomes "Level.customerCount", kept under id 0.
      field = fault.path.substr(kName.size() + 1);
    }
    faults.byElement[id].push_back(field.empty() ? fault.message : field + ": " + fault.message);
  }
  return faults;
}

}  // namespace editor
