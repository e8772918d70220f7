// ParticleSystemPlayer (see particle_system_player.h).
#include "game/util/particle_system_player.h"

#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

engine::ParticleSystem* ParticleSystemPlayer::System() { return _particleSystem.get(); }

void ParticleSystemPlayer::Awake() {
  if (!_particleSystem) _particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
}

void ParticleSystemPlayer::Start() {
  engine::ParticleSystem* system = System();
  if (!system) return;
  system->stopAction = engine::ParticleSystem::StopAction::Callback;
  engine::Ref<ParticleSystemPlayer> self(this);
  system->onStopped = [self] {
    if (ParticleSystemPlayer* me = self.get()) me->OnParticleSystemStopped();
  };
  lifeTime = system->startLifetime;
}

void ParticleSystemPlayer::SetProperties(const glm::vec4& color, engine::Transform* collisionTransform) {
  engine::ParticleSystem* system = System();
  if (!system) return;
  // The engine's particles carry their colour themselves (no separate renderer material), and
  // fade from the start colour to the end colour: keep the fade, change the hue.
  system->startColor = color;
  system->endColor = glm::vec4(color.r, color.g, color.b, system->endColor.a);
  if (collisionTransform && system->collideWithFloor) system->floorHeight = collisionTransform->position().y;
}

void ParticleSystemPlayer::Play(std::function<void()> _callback) {
  engine::ParticleSystem* system = System();
  if (!system) return;
  callback = std::move(_callback);
  system->Play();
}

void ParticleSystemPlayer::OnParticleSystemStopped() {
  // Taken out first: the callback may destroy things or play again.
  std::function<void()> done = std::move(callback);
  callback = nullptr;
  if (done) done();
  engine::Destroy(&gameObject());
}
