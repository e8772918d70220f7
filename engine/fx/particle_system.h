// Particle bursts in the 3D scene: a component that emits a burst (and optionally a steady rate)
// of short-lived particles with colour, size, speed, gravity and an optional floor plane they
// bounce on; the renderer draws the live particles. When the system has played out it tells its
// object (onStopped) and can destroy or disable it.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 color{1.0f};
  float size = 0.2f;
  float age = 0;
  float lifetime = 1;
};

class ParticleSystem final : public Component {
 public:
  [[nodiscard]] DrawKind drawKind() const override { return DrawKind::Particles; }
  BRIGADE_COMPONENT(ParticleSystem)
  enum class StopAction { None, Disable, Destroy, Callback };

  float duration = 1.0f;        // seconds of emission
  bool loop = false;
  bool playOnAwake = true;
  int burstCount = 12;          // particles emitted at once when playing starts
  float rateOverTime = 0.0f;    // further particles per second while emitting
  float startLifetime = 0.8f;
  float startSpeed = 3.0f;
  float startSize = 0.2f;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float gravity = 9.8f;          // units/s^2 downwards
  bool collideWithFloor = false;  // bounce on the plane y = floorHeight
  float floorHeight = 0.0f;
  float spreadDegrees = 60.0f;    // cone around local up
  StopAction stopAction = StopAction::None;
  bool useRealTime = false;

  void Play();
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] bool isAlive() const { return playing_ || !particles_.empty(); }
  [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
  // Runs once each time the system has played out (nothing left alive, not looping).
  std::function<void()> onStopped;

  void VisitFields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Emit(int count);
  std::vector<Particle> particles_;
  Random random_{0x9e3779b97f4a7c15ULL};
  float elapsed_ = 0;
  float emitDebt_ = 0;
  bool playing_ = false;
  bool startedOnce_ = false;
};

template <>
struct EnumNames<ParticleSystem::StopAction> {
  static std::vector<std::string_view> names() { return {"None", "Disable", "Destroy", "Callback"}; }
};

}  // namespace engine
