// Line: the path the player lays between two stations. While drawn it follows the finger and
// shows the blocked colour when an obstacle is in the way or the station under the finger cannot
// take it; once connected, cooks run along its spline (they are parented to the line). Deleting
// it tells both stations, sends its cooks back to the pool and destroys it.
// Relies on SplineComputer (the path), PathGenerator (the ribbon, whose colour is the line's)
// and a PathCollider on the cut layer so the cutting finger finds it.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {
class SplineComputer;
class PathGenerator;
class PathCollider;
}  // namespace engine

class Tower;

class Line : public engine::Component {
 public:
  BRIGADE_COMPONENT(Line)

  engine::Ref<engine::SplineComputer> splineComputer;  // template: the path, world points
  engine::Ref<engine::PathGenerator> pathGenerator;    // template: the drawn ribbon
  engine::Ref<engine::PathCollider> pathCollider;      // template: what the cut query hits
  engine::Ref<Tower> sendingTower;    // set by Connect
  engine::Ref<Tower> receivingTower;  // set by Connect
  bool blocked = false;      // the straight path from the start to the finger crosses an obstacle
  bool cantConnect = false;  // the station under the finger cannot take this line
  // Looks: the round caps where the line leaves its two stations (set on the path's points), so
  // a line between close stations still shows both its ends.
  engine::Ref<engine::GameObject> capStart;
  engine::Ref<engine::GameObject> capEnd;
  // How far from each end of the path the caps sit: just outside a station's footprint.
  static constexpr float kCapDistance = 0.66f;
  // Path length the chevrons need between the caps to show at least one.
  static constexpr float kChevronRoom = 0.32f;

  // Makes the line a connection: the sender lists it first, then the receiver.
  void Connect(Tower* _sendingTower, Tower* _receivingTower);
  // blocked = isBlocked, then recolours from both flags.
  void Blocked(bool isBlocked);
  // cantConnect = _cantConnect; the colour changes at the next Blocked.
  void SwitchCantConnect(bool _cantConnect);
  // Tells the stations (unless they are already forgetting it: isSender / isReceiver), returns
  // the cooks on it to the pool and destroys the line at the end of the frame.
  void Delete(bool isSender, bool isReceiver);
  // Sets the path's control points (world space); the collider follows them.
  void SetPoints(const std::vector<glm::vec3>& points);

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  float fullArrowMargin_ = -1.0f;  // the template's chevron margin, for long lines
};
