// TutorialHand: the pointing hand of the tutorial, a screen rectangle placed over the target's
// screen position and nudged back and forth by an endless tween; it can also glide along a
// gesture (a drag or a swipe) over and over, as the hint booster shows one. Relies on the
// scene's main camera and the tween manager.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {
class RectTransform;
}

class TutorialHand : public engine::Component {
 public:
  BRIGADE_COMPONENT(TutorialHand)

  // The nudge: a relative move of (-30, -30) screen units over 0.35 s, in-quad, yoyo forever,
  // after 0.15 s.
  static constexpr float kNudge = -30.0f;
  static constexpr float kNudgeSeconds = 0.35f;
  static constexpr float kNudgeDelay = 0.15f;

  engine::Ref<engine::RectTransform> rect;    // the hand's rectangle (its own when left empty)
  engine::Ref<engine::GameObject> effector;   // what it pointed at last
  glm::vec3 offset{0.0f};                     // screen units, subtracted from the placement

  // Stops the hand's tweens; then, for a non-empty effector, places the hand over its screen
  // position (unless _manualPosition) and starts the nudge when _animate.
  void PointEffector(engine::GameObject* _effector, bool _animate, bool _manualPosition);
  // Stops the hand's tweens and moves its fingertip from `from` to `to` (screen pixels) in
  // `seconds`, rests there a moment and starts again, for ever, in real time (the game's speed
  // and pauses do not touch it).
  void Glide(glm::vec2 from, glm::vec2 to, float seconds);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // rect, or the own rectangle when the template left it empty (parts may awake in any order).
  engine::RectTransform* Rect();
  // Places the rectangle so that its fingertip (the placement point less offset) is at screen.
  void PlaceFingertip(engine::RectTransform& r, glm::vec2 screen);
};
