// Planning, path following with a braking curve, and facing for NavAgent.
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

// Turns a requested destination into per-tick motion along the floor's path corners.
// SetDestination only records the request; Tick plans when a request waits or the floor's revision
// has moved on, then hands over to Move, which picks a speed from the distance left, lets Advance
// walk the corners and TurnToward swing the facing. Distances are measured flat on x and z.
// nextCorner_ marks the progress along corners_, so the two are reset together.
glm::vec2 Flat(glm::vec3 p) { return {p.x, p.z}; }

// Wraps an angle in degrees into (-180, 180].
float WrapDegrees(float degrees) {
  // fmod keeps the sign and stays between -360 and 360, so one correction is enough: 350 becomes
  // -10, and -180 becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d <= -180.0f) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return d;
}

}  // namespace

NavAgent::NavAgent(NavFloor& floor, glm::vec3 position)
    : floor_(&floor), position_(position), destination_(position) {
  corners_.reserve(kReservedCorners);  // re-plans reuse it; only an unusually winding path grows it
}

void NavAgent::SetSpeed(float unitsPerSecond) {
  assert(unitsPerSecond >= 0.0f);
  speed_ = unitsPerSecond;
}

void NavAgent::SetAcceleration(float unitsPerSecondSquared) {
  assert(unitsPerSecondSquared > 0.0f);
  acceleration_ = unitsPerSecondSquared;
}

void NavAgent::SetAngularSpeed(float degreesPerSecond) {
  assert(degreesPerSecond >= 0.0f);
  angularSpeed_ = degreesPerSecond;
}

void NavAgent::SetStoppingDistance(float units) {
  assert(units >= 0.0f);
  stoppingDistance_ = units;
}

void NavAgent::SetEnabled(bool enabled) {
  if (!enabled) ResetPath();
  enabled_ = enabled;
}

bool NavAgent::SetDestination(glm::vec3 target) {
  if (!enabled_) {
    log::Warning("nav: SetDestination on a disabled agent is ignored");
    return false;
  }
  destination_ = target;
  pending_ = true;
  return true;
}

void NavAgent::Stop() {
  stopped_ = true;
  velocity_ = glm::vec3(0.0f);
}

void NavAgent::Resume() { stopped_ = false; }

void NavAgent::ResetPath() {
  pending_ = false;
  hasPath_ = false;
  corners_.clear();
  nextCorner_ = 0;
  velocity_ = glm::vec3(0.0f);
}

void NavAgent::Warp(glm::vec3 position) {
  ResetPath();
  position_ = position;
}

float NavAgent::remainingDistance() const {
  if (!hasPath_ || nextCorner_ >= corners_.size()) return 0.0f;
  float total = glm::distance(Flat(position_), Flat(corners_[nextCorner_]));
  for (size_t i = nextCorner_ + 1; i < corners_.size(); ++i) {
    total += glm::distance(Flat(corners_[i - 1]), Flat(corners_[i]));
  }
  return total;
}

void NavAgent::Tick(float dt) {
  assert(dt >= 0.0f);
  if (!enabled_) return;
  // Planning comes before the stopped check, so a halted agent still gets its path and is ready
  // for Resume.
  if (pending_ || (hasPath_ && floor_->revision() != plannedRevision_)) Plan();
  if (!hasPath_ || stopped_) {
    velocity_ = glm::vec3(0.0f);
    return;
  }
  Move(dt);
}

void NavAgent::Plan() {
  pending_ = false;
  status_ = floor_->FindPath(position_, destination_, corners_);
  plannedRevision_ = floor_->revision();
  // Corner 0 is where the agent stands; walking starts toward corner 1.
  hasPath_ = corners_.size() >= 2;
  nextCorner_ = 1;
  // Fewer than two corners leaves nowhere to walk, so the leftovers are dropped and the agent
  // stands still.
  if (!hasPath_) ResetPath();
}

void NavAgent::Move(float dt) {
  const float toGo = remainingDistance() - stoppingDistance_;
  if (toGo <= 0.0f) {
    ComeToRest();
    return;
  }
  // Speed up toward top speed, but never beyond the speed from which braking at the agent's
  // acceleration still stops it at the stopping distance.
  const float brakeLimit = std::sqrt(2.0f * acceleration_ * toGo);
  // With acceleration 8, 1 unit to go allows a speed of 4, so a top speed of 3.5 still rules; at
  // 0.25 units the limit is 2.
  const float target = std::min(speed_, brakeLimit);
  float s = glm::length(velocity_);
  // Only speeding up is spread over time; a lower target is taken at once, which keeps the agent
  // on the braking curve.
  s = s < target ? std::min(target, s + acceleration_ * dt) : target;
  const float step = s * dt;
  if (step >= toGo) {
    TurnToward(Advance(toGo), dt);
    ComeToRest();
    return;
  }
  const glm::vec2 direction = Advance(step);
  velocity_ = glm::vec3(direction.x, 0.0f, direction.y) * s;
  TurnToward(direction, dt);
}

glm::vec2 NavAgent::Advance(float distance) {
  glm::vec2 here = Flat(position_);
  glm::vec2 direction(0.0f);
  while (nextCorner_ < corners_.size()) {
    const glm::vec2 corner = Flat(corners_[nextCorner_]);
    const glm::vec2 toCorner = corner - here;
    const float length = glm::length(toCorner);
    // A corner at zero distance keeps the earlier direction, avoiding a division by zero.
    if (length > 0.0f) direction = toCorner / length;
    if (length > distance) {
      here += direction * distance;
      break;
    }
    here = corner;
    distance -= length;
    ++nextCorner_;
  }
  position_.x = here.x;
  position_.z = here.y;
  return direction;
}

void NavAgent::ComeToRest() {
  velocity_ = glm::vec3(0.0f);
  hasPath_ = false;
  corners_.clear();
  nextCorner_ = 0;
}

void NavAgent::TurnToward(glm::vec2 direction, float dt) {
  if (direction == glm::vec2(0.0f)) return;
  // Passing x before z makes 0 face +Z and 90 face +X.
  const float wanted = glm::degrees(std::atan2(direction.x, direction.y));
  if (angularSpeed_ <= 0.0f) {
    yawDegrees_ = WrapDegrees(wanted);
    return;
  }
  // Wrapping the difference picks the shorter way round: from 170 to -170 it is 20 degrees, not
  // -340.
  const float delta = WrapDegrees(wanted - yawDegrees_);
  const float maxTurn = angularSpeed_ * dt;
  yawDegrees_ = WrapDegrees(yawDegrees_ + std::clamp(delta, -maxTurn, maxTurn));
}

}  // namespace engine
