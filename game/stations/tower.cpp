// The station protocol's base behaviour (see tower.h).
#include "game/stations/tower.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/world/tweens.h"
#include "game/board/line.h"
#include "game/flow/catalogue_lookup.h"
#include "game/workers/cook.h"
#include "game/flow/accessibility_settings.h"

namespace {

// Keeps a station's basic state: its record, its active flag, the last cook kind and the lists of
// incoming and outgoing lines. Connected and Disconnected maintain the lists and report to
// SwitchConnect, which wakes the station or stops its routines. ClearAllLines and ClearLine only
// ask lines to delete themselves and leave the unlisting to Disconnected. Unlist ignores a line
// that is not in the list.
void Unlist(std::vector<engine::Ref<Line>>& list, Line* line) {
  auto it = std::find(list.begin(), list.end(), engine::Ref<Line>(line));
  if (it != list.end()) list.erase(it);
}

}  // namespace

void Tower::Set(NodeType _type, int _nodeIndex, bool startActive) {
  nodeType = _type;
  nodeIndex = _nodeIndex;
  SetNode();
  SwitchActive(startActive);
}

void Tower::SetNode() {
  // When the lookup gives null, the previous record stays in node.
  if (const Node* record = catalogue::StationRecord(nodeType, nodeIndex, gameObject().name)) node = record;
}

// The order differs by side: an override of SwitchConnect already finds a new outgoing line in
// linesOut, but a new incoming line is not yet in linesIn.
void Tower::Connected(Line* line, bool isOwner) {
  if (isOwner) {
    linesOut.push_back(line);
    SwitchConnect(true, true);
  } else {
    SwitchConnect(true, false);
    linesIn.push_back(line);
  }
}

void Tower::Disconnected(Line* line, bool isOwner) {
  if (!isOwner) {
    Unlist(linesIn, line);
    return;
  }
  Unlist(linesOut, line);
  // With two outgoing lines, losing the first changes only the list; losing the second empties it
  // and stops the routines. Incoming lines never lead here.
  if (linesOut.empty()) SwitchConnect(false, true);
}

void Tower::SwitchConnect(bool isConnected, bool /*connectedOut*/) {
  if (isConnected) {
    if (!active) SwitchActive(true);
    return;
  }
  // Stopping leaves active as it was, so a disconnected station stays switched on. StopAllRoutines
  // ends SpawnLoop from outside, which is why the flag is reset here.
  isSpawning = false;
  StopAllRoutines();
}

engine::Routine Tower::SpawnLoop() {
  isSpawning = true;
  co_await engine::NextFrame();
}

void Tower::SwitchActive(bool isActive) { active = isActive; }

void Tower::SendProductObject(Product* /*product*/) {}
void Tower::ReceiveProductObject(Product* /*product*/) {}
void Tower::ReceiveFood(const FoodData* /*_foodData*/) {}
void Tower::SendCook() {}
void Tower::SendCookWithProduct() {}

// A null cook still wakes and bumps the station, but the cook kind noted earlier is kept.
void Tower::ReceiveCook(Cook* cook) {
  if (!active) SwitchActive(true);
  if (cook) {
    cookIndex = cook->nodeIndex;
    cookNode = catalogue::StationRecord(NodeType::Cook, cookIndex, gameObject().name);
  }
  // One bump per arriving cook: an unfinished bump ends at once (back at rest) first. With
  // reduced motion the station stays still.
  engine::Transform& t = transform();
  engine::DOComplete(&t);
  if (!ReducedMotion()) engine::DOScale(t, kPulseScale, kPulseHalfSeconds).SetLoops(2, engine::LoopType::Yoyo);
}

void Tower::Squash() {
  if (ReducedMotion()) return;
  engine::Transform& t = transform();
  engine::DOComplete(&t);
  // The station widens on x and z as it flattens on y: a share of 0.1 would give 1.1, 0.9, 1.1.
  // Two yoyo loops play the change out and back, ending at the starting scale.
  const glm::vec3 squashed(1.0f + kSquashShare, 1.0f - kSquashShare, 1.0f + kSquashShare);
  engine::DOScale(t, squashed, kSquashHalfSeconds).SetLoops(2, engine::LoopType::Yoyo);
}

void Tower::ClearAllLines(bool isOwner) {
  // Each Delete unlists the line from our own list through Disconnected, so walk a copy.
  std::vector<engine::Ref<Line>> copy = isOwner ? linesOut : linesIn;
  for (const engine::Ref<Line>& line : copy)
    if (line) line->Delete(false, false);
}

void Tower::ClearLine(bool isOwner, int index) {
  std::vector<engine::Ref<Line>>& list = isOwner ? linesOut : linesIn;
  if (index < 0 || index >= static_cast<int>(list.size())) {
    engine::log::Warning("tower " + gameObject().name + ": ClearLine index " + std::to_string(index) +
                         " is outside its " + std::to_string(list.size()) + " lines; ignored");
    return;
  }
  // Deleting can erase the entry from this very list, so the pointer is taken out first and the
  // list is not touched afterwards.
  if (Line* line = list[static_cast<size_t>(index)].get()) line->Delete(false, false);
}
