// Particle simulation.
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace engine {

// Emits particles in bursts and at a steady rate, moves them and reports when a run is over. Play
// starts a run with a burst; Update then adds new particles, ages and moves the live ones and
// removes the expired. startedOnce_ stays set from Play until the last particle is gone, so a run
// ends in a single report.
void ParticleSystem::VisitFields(FieldVisitor& v) {
  BRIGADE_FIELD(v, duration);
  BRIGADE_FIELD(v, loop);
  BRIGADE_FIELD(v, playOnAwake);
  BRIGADE_FIELD(v, burstCount);
  BRIGADE_FIELD(v, rateOverTime);
  BRIGADE_FIELD(v, startLifetime);
  BRIGADE_FIELD(v, startSpeed);
  BRIGADE_FIELD(v, startSize);
  BRIGADE_FIELD(v, startColor);
  BRIGADE_FIELD(v, endColor);
  BRIGADE_FIELD(v, gravity);
  BRIGADE_FIELD(v, collideWithFloor);
  BRIGADE_FIELD(v, floorHeight);
  BRIGADE_FIELD(v, spreadDegrees);
  BRIGADE_FIELD(v, stopAction);
  BRIGADE_FIELD(v, useRealTime);
}

// The unsigned product wraps and spreads neighbouring indices over distant seeds; the same index
// repeats the same sequence.
void ParticleSystem::Awake() { random_.Seed(id().index * 2654435761u + 17u); }

void ParticleSystem::OnEnable() {
  if (playOnAwake && !startedOnce_) Play();
}

void ParticleSystem::Play() {
  startedOnce_ = true;
  playing_ = true;
  elapsed_ = 0;
  emitDebt_ = 0;
  Emit(burstCount);
}

// Without clear, live particles play out first. Either way the end is reported by a later Update,
// not here.
void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  const glm::vec3 origin = transform().position();
  const glm::vec3 up = transform().up();
  const float spread = glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f));
  for (int i = 0; i < count; ++i) {
    // A direction inside the cone around up.
    float theta = random_.Range(0.0f, 6.2831853f);
    float phi = random_.Range(0.0f, spread);
    // The helper must not be parallel to up, or the cross product is zero and cannot be
    // normalized.
    glm::vec3 helper = std::fabs(up.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 a = glm::normalize(glm::cross(up, helper));
    glm::vec3 b = glm::cross(up, a);
    glm::vec3 dir = std::cos(phi) * up + std::sin(phi) * (std::cos(theta) * a + std::sin(theta) * b);
    Particle p;
    p.position = origin;
    p.velocity = dir * startSpeed * random_.Range(0.6f, 1.0f);
    p.color = startColor;
    p.size = startSize * random_.Range(0.7f, 1.0f);
    p.lifetime = startLifetime * random_.Range(0.8f, 1.0f);
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  const float dt = useRealTime ? clock().unscaledDeltaTime() : clock().deltaTime();
  if (playing_) {
    elapsed_ += dt;
    if (rateOverTime > 0) {
      emitDebt_ += rateOverTime * dt;
      int n = static_cast<int>(emitDebt_);
      // The fraction carries over: a rate of 50 with a step of 0.03 gives 1.5, so one particle now
      // and 0.5 kept.
      emitDebt_ -= static_cast<float>(n);
      Emit(n);
    }
    if (elapsed_ >= duration) {
      if (loop) {
        elapsed_ = 0;
        Emit(burstCount);
      } else {
        playing_ = false;
      }
    }
  }
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    if (collideWithFloor && p.position.y < floorHeight) {
      p.position.y = floorHeight;
      p.velocity.y = -p.velocity.y * 0.4f;
      p.velocity.x *= 0.7f;
      p.velocity.z *= 0.7f;
    }
    // A zero lifetime must not be divided by; such a particle takes the end colour and is erased
    // below.
    float t = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
    p.color = startColor + (endColor - startColor) * t;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!playing_ && particles_.empty() && startedOnce_) {
    // Cleared before the callback, so that when onStopped calls Play, the new run keeps its flag.
    startedOnce_ = false;  // report once per play
    if (onStopped) onStopped();
    switch (stopAction) {
      case StopAction::Destroy: engine::Destroy(&gameObject()); break;
      case StopAction::Disable: gameObject().SetActive(false); break;
      default: break;
    }
  }
}

}  // namespace engine
