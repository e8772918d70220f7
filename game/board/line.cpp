// A drawn or connected line between two stations (see line.h).
#include "game/board/line.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/scene/game_object.h"

#include "engine/world/colliders.h"
#include "engine/world/spline_components.h"
#include "game/config/properties.h"
#include "game/feedback/haptic_controller.h"
#include "game/flow/game.h"
#include "game/stations/tower.h"
#include "game/workers/cook.h"
#include "game/workers/cook_pool.h"

void Line::Connect(Tower* _sendingTower, Tower* _receivingTower) {
  sendingTower = _sendingTower;
  receivingTower = _receivingTower;
  if (_sendingTower) _sendingTower->Connected(this, true);
  if (Tower* receiver = receivingTower.get()) receiver->Connected(this, false);
}

void Line::Blocked(bool isBlocked) {
  blocked = isBlocked;
  engine::PathGenerator* ribbon = pathGenerator.get();
  if (!ribbon || !Game::properties) return;
  // Refused lines are dashed as well as recoloured, so the state does not rest on colour alone.
  ribbon->color = (cantConnect || blocked) ? Game::properties->lineBlockedColor : Game::properties->lineUnblockedColor;
  ribbon->dashed = cantConnect || blocked;
}

void Line::SwitchCantConnect(bool _cantConnect) { cantConnect = _cantConnect; }

void Line::Delete(bool isSender, bool isReceiver) {
  // A line already on its way out (deleted twice in one frame) has told everyone already.
  if (gameObject().destroyed()) return;
  if (HapticController* haptics = Game::haptics.get()) haptics->PlayHapticFeedback(engine::HapticPreset::LightImpact);
  if (!isSender)
    if (Tower* sender = sendingTower.get()) sender->Disconnected(this, true);
  if (!isReceiver)
    if (Tower* receiver = receivingTower.get()) receiver->Disconnected(this, false);
  // Cooks are detached into the pool before the line's object goes, so none dies with it.
  if (CookPool* pool = CookPool::Instance.get()) {
    for (Cook* cook : gameObject().GetComponentsInChildren<Cook>(false))
      if (cook->gameObject().activeInHierarchy()) pool->ReturnCook(*cook);
  }
  engine::Destroy(&gameObject());
}

namespace {

// The point at arc distance `along` of the polyline, from its start or (fromEnd) its end.
glm::vec3 PointAlong(const std::vector<glm::vec3>& points, float along, bool fromEnd) {
  const size_t n = points.size();
  for (size_t k = 0; k + 1 < n; ++k) {
    const glm::vec3 a = points[fromEnd ? n - 1 - k : k], b = points[fromEnd ? n - 2 - k : k + 1];
    const float length = glm::length(b - a);
    if (along <= length && length > 0.0f) return a + (b - a) * (along / length);
    along -= length;
  }
  return points[fromEnd ? 0 : n - 1];
}

}  // namespace

void Line::SetPoints(const std::vector<glm::vec3>& points) {
  if (engine::SplineComputer* spline = splineComputer.get()) spline->SetPoints(points);
  if (engine::PathCollider* collider = pathCollider.get()) collider->SetPoints(points);
  // Looks only: the caps at the stations' edges and chevrons that fit between close stations.
  float length = 0.0f;
  for (size_t k = 0; k + 1 < points.size(); ++k) length += glm::length(points[k + 1] - points[k]);
  const bool capped = points.size() >= 2 && length > 2.0f * kCapDistance;
  for (const auto& [cap, fromEnd] : {std::pair{capStart.get(), false}, std::pair{capEnd.get(), true}}) {
    if (!cap) continue;
    cap->SetActive(capped);
    if (capped) cap->transform().SetPosition(PointAlong(points, kCapDistance, fromEnd));
  }
  if (engine::PathGenerator* path = pathGenerator.get()) {
    if (fullArrowMargin_ < 0.0f) fullArrowMargin_ = path->arrowMargin;
    path->arrowMargin = std::clamp((length - kChevronRoom) * 0.5f, std::min(kCapDistance, fullArrowMargin_), fullArrowMargin_);
  }
}

void Line::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, splineComputer);
  BRIGADE_FIELD(v, pathGenerator);
  BRIGADE_FIELD(v, pathCollider);
  BRIGADE_FIELD(v, capStart);
  BRIGADE_FIELD(v, capEnd);
}
