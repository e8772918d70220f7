// ParticleSystemPlayer: plays a one-shot particle effect, tints it and, when the effect has
// played out, runs the caller's callback (if any) and destroys its object. Relies on the
// engine's ParticleSystem (engine/fx).
#pragma once

#include <functional>

#include <glm/vec4.hpp>

#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

class ParticleSystemPlayer : public engine::Component {
 public:
  BRIGADE_COMPONENT(ParticleSystemPlayer)

  engine::Ref<engine::ParticleSystem> _particleSystem;  // the own object's when left empty
  float lifeTime = 0.0f;           // the system's start lifetime, read when the scene starts
  std::function<void()> callback;  // run once when the effect stops; may be empty

  // Tints new particles with color; with a collision transform and floor collision on, the
  // floor plane moves to that transform's height. Nothing without a particle system.
  void SetProperties(const glm::vec4& color, engine::Transform* collisionTransform);
  // Remembers _callback and starts playing. Nothing without a particle system.
  void Play(std::function<void()> _callback);

  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, _particleSystem);
    BRIGADE_FIELD(v, lifeTime);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::ParticleSystem* System();
  // The particle system reported that it has played out.
  void OnParticleSystemStopped();
};
