// Navigation components over NavFloor and NavAgent.
#include "engine/world/nav_components.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace engine {

namespace {
// Connects scene objects to the walkable floor. A surface builds its floor on Awake and records
// itself in a per-scene service, where obstacles and agents without a surface among their
// ancestors find it. Both look their surface up late, on enable or first use, so the surface must
// have awoken by then. Obstacles push their placement into the floor after the frame's movement,
// while agents tick their path and copy the result back to the transform.
struct LatestSurface {
  Ref<NavMeshSurface> surface;
};
}  // namespace

void NavMeshSurface::Awake() {
  NavFloorSettings s;
  s.min = min;
  s.max = max;
  s.height = height;
  s.cellSize = cellSize;
  s.agentRadius = agentRadius;
  floor_ = std::make_unique<NavFloor>(s);
  auto* latest = scene().GetService<LatestSurface>();
  // The service is made by the first surface and shared afterwards; each later Awake overwrites
  // the entry, so the newest surface wins.
  if (!latest) latest = &scene().AddService(std::make_unique<LatestSurface>());
  latest->surface = this;
}

void NavMeshSurface::OnDestroy() {}

NavMeshSurface* NavMeshSurface::For(GameObject& object) {
  // An ancestor that has not made its floor yet is passed over in favour of the latest surface.
  if (auto* s = object.GetComponentInParent<NavMeshSurface>(); s && s->floor()) return s;
  auto* latest = object.scene().GetService<LatestSurface>();
  return latest ? latest->surface.get() : nullptr;
}

// --- obstacles ---

void NavMeshObstacle::Place() {
  NavMeshSurface* s = surface_.get();
  if (!s || !s->floor()) return;
  glm::vec3 c = transform().TransformPoint(center);
  float yaw = transform().eulerAngles().y;
  glm::vec3 scale = glm::abs(transform().lossyScale());
  // The first placement fixes the obstacle's extents, and later ones only move and turn it. The
  // box takes half extents: size.x 2 at scale 1.5 gives 1.5.
  if (!added_) {
    id_ = shape == Shape::Box ? s->floor()->AddBox(c, glm::vec2(size.x * scale.x, size.z * scale.z) * 0.5f, yaw)
                              : s->floor()->AddCircle(c, radius * std::max(scale.x, scale.z));
    added_ = true;
  } else {
    s->floor()->MoveObstacle(id_, c, yaw);
  }
  placedAt_ = c;
  placedYaw_ = yaw;
}

void NavMeshObstacle::OnEnable() {
  if (!surface_) surface_ = NavMeshSurface::For(gameObject());
  // Placing comes before enabling, so an obstacle moved while switched off does not block its old
  // spot.
  Place();
  if (added_ && surface_ && surface_->floor()) surface_->floor()->SetObstacleEnabled(id_, true);
}

void NavMeshObstacle::OnDisable() {
  if (added_ && surface_ && surface_->floor()) surface_->floor()->SetObstacleEnabled(id_, false);
}

void NavMeshObstacle::OnDestroy() {
  if (added_ && surface_ && surface_->floor()) surface_->floor()->RemoveObstacle(id_);
  added_ = false;
}

void NavMeshObstacle::LateUpdate() {
  if (!added_) return;
  glm::vec3 c = transform().TransformPoint(center);
  float yaw = transform().eulerAngles().y;
  // Small tolerances keep rounding noise in a still transform from touching the floor each frame.
  if (glm::any(glm::greaterThan(glm::abs(c - placedAt_), glm::vec3(1e-4f))) || std::fabs(yaw - placedYaw_) > 1e-3f)
    Place();
}

// --- agents ---

bool NavMeshAgent::Ensure() {
  // The agent is made once and then kept. This returns true even if the surface has since gone,
  // which is why callers test surface_ as well.
  if (agent_) return true;
  surface_ = NavMeshSurface::For(gameObject());
  if (!surface_ || !surface_->floor()) return false;
  agent_ = std::make_unique<NavAgent>(*surface_->floor(), transform().position());
  agent_->SetSpeed(speed);
  agent_->SetAcceleration(acceleration > 0 ? acceleration : 8.0f);
  agent_->SetAngularSpeed(angularSpeed);
  agent_->SetStoppingDistance(stoppingDistance);
  return true;
}

void NavMeshAgent::OnEnable() {
  if (!Ensure()) return;
  agent_->SetEnabled(true);
  // The object may have been moved while disabled, so the agent restarts from where it stands now.
  agent_->Warp(transform().position());
}

void NavMeshAgent::OnDisable() {
  if (agent_ && surface_) agent_->SetEnabled(false);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  if (!isActiveAndEnabled() || !Ensure() || !surface_) return false;
  return agent_->SetDestination(target);
}

void NavMeshAgent::Stop() {
  if (agent_ && surface_) agent_->Stop();
}
void NavMeshAgent::Resume() {
  if (agent_ && surface_) agent_->Resume();
}
bool NavMeshAgent::isStopped() const { return agent_ && agent_->isStopped(); }
void NavMeshAgent::ResetPath() {
  if (agent_ && surface_) agent_->ResetPath();
}
void NavMeshAgent::Warp(const glm::vec3& position) {
  // The object moves even when there is no surface. Moving it first also means an agent made by
  // Ensure starts at the new point.
  transform().SetPosition(position);
  if (Ensure() && surface_) agent_->Warp(position);
}

bool NavMeshAgent::pathPending() const { return agent_ && surface_ && agent_->pathPending(); }
// Zero also stands for having no agent or surface, so zero alone does not prove arrival.
float NavMeshAgent::remainingDistance() const { return agent_ && surface_ ? agent_->remainingDistance() : 0.0f; }
bool NavMeshAgent::hasPath() const { return agent_ && surface_ && agent_->hasPath(); }
glm::vec3 NavMeshAgent::velocity() const { return agent_ && surface_ ? agent_->velocity() : glm::vec3(0.0f); }
glm::vec3 NavMeshAgent::destination() const { return agent_ && surface_ ? agent_->destination() : transform().position(); }

void NavMeshAgent::Update() {
  if (!agent_ || !surface_) return;
  // Speed and stopping distance are passed on before the tick, so changes count this frame;
  // acceleration and angularSpeed are read only when the agent is made.
  agent_->SetSpeed(speed);
  agent_->SetStoppingDistance(stoppingDistance);
  agent_->Tick(clock().deltaTime());
  glm::vec3 p = agent_->position();
  // The object keeps its own height; only x and z come from the agent.
  p.y = transform().position().y;
  transform().SetPosition(p);
  // Below a speed of 0.0001 the object keeps its last facing.
  if (updateRotation && glm::dot(agent_->velocity(), agent_->velocity()) > 1e-8f)
    transform().SetEulerAngles({0.0f, agent_->yawDegrees(), 0.0f});
}

}  // namespace engine
