// Screen-space particle bursts that home in on a rectangle, one callback per landed particle.
#include "game/ui/ui_particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/world/camera_component.h"
#include "game/flow/accessibility_settings.h"

namespace {
constexpr float kGoldenAngle = 2.39996323f;  // radians: even scatter without a random source

// Smooth start, fast finish: the coin drifts out, then snaps to the target.
float HomingCurve(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

void UiParticleEffect::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, bursts);
  BRIGADE_FIELD(v, attractorTarget);
  BRIGADE_FIELD(v, followTarget);
  BRIGADE_FIELD(v, particleSprite);
  BRIGADE_FIELD(v, particleSize);
  BRIGADE_FIELD(v, lifetime);
  BRIGADE_FIELD(v, spread);
  BRIGADE_FIELD(v, stagger);
  BRIGADE_FIELD(v, unscaledTime);
  BRIGADE_FIELD(v, playOnAwake);
  BRIGADE_FIELD(v, destroyWhenDone);
  BRIGADE_FIELD(v, arcHeight);
}

void UiParticleEffect::Awake() {
  if (playOnAwake) Play();
}

// Schedules every particle up front; Update emits them as their time comes. A burst at 0.2 s with
// count 3 and stagger 0.05 gives 0.2, 0.25 and 0.3. Serials run on across bursts, so each particle
// gets its own scatter direction. Particles already flying are kept.
void UiParticleEffect::Play() {
  pending_.clear();
  elapsed_ = 0.0f;
  playing_ = true;
  int32_t serial = 0;
  for (const Burst& burst : bursts)
    for (int32_t i = 0; i < burst.count; ++i)
      pending_.push_back({burst.time + stagger * static_cast<float>(i), serial++});
  // Bursts may overlap or be listed out of order, while Update looks only at the front entry.
  // Equal times keep their serial order.
  std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) { return a.at < b.at; });
}

int32_t UiParticleEffect::pendingCount() const {
  return static_cast<int32_t>(particles_.size() + pending_.size());
}

// Covers particles in flight and those not yet emitted. playing_ is left alone, so the next Update
// of a running effect finds both lists empty and finishes as usual, destroyWhenDone included.
int32_t UiParticleEffect::EndNow(bool raiseEnds) {
  const int32_t count = pendingCount();
  for (Particle& p : particles_)
    if (engine::GameObject* o = p.object.get()) engine::Destroy(o);
  particles_.clear();
  pending_.clear();
  // Both lists are already empty here, so a handler that asks pendingCount gets 0.
  if (raiseEnds)
    for (int32_t i = 0; i < count; ++i) onParticleEnd.Invoke();
  return count;
}

glm::vec2 UiParticleEffect::EmitterScreenPoint() const {
  if (engine::GameObject* follow = followTarget.get()) {
    if (auto* rect = follow->GetComponent<engine::RectTransform>()) return rect->position();
    glm::vec3 world = follow->transform().position();
    // An object without a RectTransform lives in the world and must be projected; with no main
    // camera its raw x and y are used.
    if (auto* camera = engine::CameraComponent::main(scene())) world = camera->WorldToScreenPoint(world);
    return {world.x, world.y};
  }
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) return rect->position();
  const glm::vec3 p = transform().position();
  return {p.x, p.y};
}

void UiParticleEffect::Emit(int32_t serial) {
  auto* object = scene().CreateObject("Particle", &gameObject());
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->sizeDelta = particleSize;
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = particleSprite;
  // Otherwise a flying picture could take presses meant for the widgets under it.
  image->raycastTarget = false;
  Particle p;
  p.object = object;
  // Read at each emission, so a moving followTarget shifts the start of later particles only.
  p.start = EmitterScreenPoint();
  const float angle = kGoldenAngle * static_cast<float>(serial);
  // Radii cycle through seven steps, from about 0.38 of spread (serial 0) to the full spread
  // (serial 6); the root evens out the density over the disc.
  const float radius = spread * std::sqrt(static_cast<float>(serial % 7 + 1) / 7.0f);
  p.scatter = {std::cos(angle) * radius, std::sin(angle) * radius};
  rect->SetPosition(p.start);
  particles_.push_back(p);
}

void UiParticleEffect::Land(size_t index) {
  if (engine::GameObject* o = particles_[index].object.get()) engine::Destroy(o);
  particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(index));
  // Raised after the erase, so the landed particle no longer counts as pending.
  onParticleEnd.Invoke();
}

void UiParticleEffect::Update() {
  if (!playing_) return;
  const float dt = unscaledTime ? engine::clock().unscaledDeltaTime() : engine::clock().deltaTime();
  elapsed_ += dt;
  // A long frame can make several particles due at once.
  while (!pending_.empty() && pending_.front().at <= elapsed_) {
    const int32_t serial = pending_.front().serial;
    pending_.erase(pending_.begin());
    Emit(serial);
  }
  const bool hasTarget = static_cast<bool>(attractorTarget);
  const glm::vec2 target = hasTarget ? attractorTarget->screenRect().center() : glm::vec2(0.0f);
  // Keeps the division below valid for a zero lifetime.
  const float life = std::max(lifetime, 1e-4f);
  const bool calm = ReducedMotion();
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    const float t = std::min(p.age / life, 1.0f);
    if (t >= 1.0f) {
      Land(i);
      // The erase moved the next particle into slot i, so i must not advance.
      continue;
    }
    // Out to the scattered point during the first third, then on to the target.
    const glm::vec2 out = p.start + p.scatter * std::min(t * 3.0f, 1.0f);
    // Homing starts at a fifth of the life, overlapping the drift outwards. At t = 0.6 homing is
    // 0.5 and the particle is halfway to the target.
    const float homing = std::max(0.0f, (t - 0.2f) / 0.8f);
    glm::vec2 pos = hasTarget ? out + (target - out) * HomingCurve(homing) : out;
    // The sine is 0 at both ends, so the arc does not shift the landing point; its peak at homing
    // 0.5 also swells the picture to 1.35. Reduced motion drops both.
    const float bow = hasTarget && arcHeight > 0.0f && !calm ? std::sin(homing * 3.14159265f) : 0.0f;
    pos.y += bow * arcHeight;  // as the spread, in the units of the emitter's screen point
    if (engine::GameObject* o = p.object.get())
      if (auto* rect = o->GetComponent<engine::RectTransform>()) {
        rect->SetPosition(pos);
        rect->transform().SetLocalScale(glm::vec3(1.0f + 0.35f * bow));
      }
    ++i;
  }
  // Pending entries count too: between two bursts nothing may be in flight.
  if (particles_.empty() && pending_.empty()) {
    playing_ = false;
    if (destroyWhenDone) engine::Destroy(&gameObject());
  }
}

// Drops what is left without raising onParticleEnd; a caller that needs those ends must call
// EndNow first.
void UiParticleEffect::OnDestroy() {
  particles_.clear();
  pending_.clear();
}
