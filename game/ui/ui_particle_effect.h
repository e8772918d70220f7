// A screen-space particle burst for the interface: each particle flies from the effect's screen
// position to an attractor rectangle and raises onParticleEnd as it lands, so callers can credit
// one thing per particle. Particles are child objects with an Image (drawn like any widget).
// Relies on engine/ui (RectTransform, Image) and engine/time; the effect lives on a screen canvas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/rect_transform.h"

class UiParticleEffect : public engine::Component {
 public:
  BRIGADE_COMPONENT(UiParticleEffect)

  // count particles emitted time seconds after Play.
  struct Burst {
    float time = 0.0f;
    int32_t count = 0;
    void VisitFields(engine::FieldVisitor& v) {
      BRIGADE_FIELD(v, time);
      BRIGADE_FIELD(v, count);
    }
  };

  std::vector<Burst> bursts;                        // authored bursts; AddBurst appends
  engine::Ref<engine::RectTransform> attractorTarget;  // where the particles fly; none: they fade out in place
  engine::Ref<engine::GameObject> followTarget;     // the emitter sits on this object's screen point
  std::string particleSprite = "coin";
  glm::vec2 particleSize{72.0f, 72.0f};  // canvas units
  float lifetime = 0.6f;                 // seconds from emission to landing
  float spread = 120.0f;                 // canvas units the particles scatter before homing in
  float stagger = 0.04f;                 // seconds between particles of one burst
  bool unscaledTime = false;             // run on the real clock (plays while paused)
  bool playOnAwake = false;
  bool destroyWhenDone = false;          // remove the effect's object once its particles ended
  // Looks: the homing flight bows upward by this much at its middle (as spread), and a
  // particle swells a little on the way (0: a straight flight; none with reduced motion).
  float arcHeight = 0.0f;

  // Raised once for every particle whose life ends (run-time listeners).
  engine::Event<> onParticleEnd;

  void VisitFields(engine::FieldVisitor& v) override;

  // Adds count particles at time seconds after Play.
  void AddBurst(float time, int32_t count) { bursts.push_back({time, count}); }
  // Starts (or restarts) the emission of every burst from now.
  void Play();
  // Particles in flight plus those still to be emitted.
  [[nodiscard]] int32_t pendingCount() const;
  // Ends every particle in flight or still to come at once, raising onParticleEnd for each when
  // raiseEnds (so a coin effect credits its coins now) and not otherwise; how many there were.
  int32_t EndNow(bool raiseEnds);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Particle {
    engine::Ref<engine::GameObject> object;
    glm::vec2 start{0.0f};
    glm::vec2 scatter{0.0f};
    float age = 0.0f;
  };
  struct Pending {
    float at = 0.0f;  // seconds after Play
    int32_t serial = 0;
  };
  [[nodiscard]] glm::vec2 EmitterScreenPoint() const;
  void Emit(int32_t serial);
  void Land(size_t index);

  std::vector<Particle> particles_;
  std::vector<Pending> pending_;
  float elapsed_ = 0.0f;
  bool playing_ = false;
};
