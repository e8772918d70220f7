// TutorialHand (see tutorial_hand.h).
#include "game/tutorial/tutorial_hand.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera_component.h"
#include "engine/world/tweens.h"

// Drives a pointing hand with endless tweens on its rectangle, either nudging it at a target or
// gliding it between two points. Both PointEffector and Glide stop the running tweens first, so
// that two motions do not pull at the same rectangle. The tween callbacks hold engine references
// and test them at each call, since the hand may be gone by then.
void TutorialHand::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, rect);
  BRIGADE_FIELD(v, effector);
  BRIGADE_FIELD(v, offset);
}

void TutorialHand::Awake() {
  Rect();
}

void TutorialHand::PointEffector(engine::GameObject* _effector, bool _animate, bool _manualPosition) {
  engine::RectTransform* r = Rect();
  if (!r) return;
  // Stopping comes before the null test, so a null effector simply halts the hand where it is.
  engine::DOKill(r);
  if (!_effector) return;
  const engine::Canvas* canvas = r->canvas();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  if (!_manualPosition) {
    effector = _effector;
    if (engine::CameraComponent* camera = engine::CameraComponent::main(scene())) {
      const glm::vec3 screen = camera->WorldToScreenPoint(_effector->transform().position());
      PlaceFingertip(*r, {screen.x, screen.y});
    }
  }
  if (_animate) {
    // The nudge is relative to wherever the hand stands, placed here or by hand; at scale 2 it
    // moves -60 pixels on both axes.
    engine::Ref<engine::RectTransform> handle(r);
    engine::Tweens(scene())
        .To<glm::vec2>(
            r, [handle] { return handle ? handle->position() : glm::vec2(0.0f); },
            [handle](glm::vec2 p) {
              if (handle) handle->SetPosition(p);
            },
            glm::vec2(kNudge, kNudge) * scale, kNudgeSeconds)
        .SetRelative()
        .SetEase(engine::Ease::InQuad)
        .SetLoops(engine::kLoopForever, engine::LoopType::Yoyo)
        .SetDelay(kNudgeDelay)
        .SetIgnoreTimeScale();  // the board's clock stands while a step is shown
  }
}

void TutorialHand::Glide(glm::vec2 from, glm::vec2 to, float seconds) {
  constexpr float kRestShare = 0.4f;  // of the glide: the finger stays at the end, then starts over
  engine::RectTransform* r = Rect();
  if (!r) return;
  engine::DOKill(r);
  PlaceFingertip(*r, from);
  engine::Ref<TutorialHand> self(this);
  // The value runs linearly to 1.4 in 1.4 times the given time, so it passes 1 exactly when the
  // glide is due to end. With seconds = 2, the finger moves for 2 s and rests for 0.8 s.
  engine::DOValue(
      r, 0.0f, 1.0f + kRestShare, seconds * (1.0f + kRestShare),
      [self, from, to](float v) {
        if (!self || !self->Rect()) return;
        // Values above 1 are the rest and hold the finger at the end point. A quarter of the way
        // through, eased is about 0.16.
        const float t = v < 1.0f ? v : 1.0f;
        const float eased = t * t * (3.0f - 2.0f * t);  // smooth start and stop
        self->PlaceFingertip(*self->Rect(), from + (to - from) * eased);
      })
      .SetEase(engine::Ease::Linear)
      .SetLoops(engine::kLoopForever, engine::LoopType::Restart)
      .SetIgnoreTimeScale(true);
}

void TutorialHand::PlaceFingertip(engine::RectTransform& r, glm::vec2 screen) {
  // Size and offset are canvas units; the screen point and the placement are pixels.
  const engine::Canvas* canvas = r.canvas();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  // With size 100 by 100, offset (10, 10) and scale 2, the position lies 120 pixels below screen
  // on both axes.
  r.SetPosition(screen - (0.5f * r.size() + glm::vec2(offset.x, offset.y)) * scale);
}

engine::RectTransform* TutorialHand::Rect() {
  if (!rect) rect = gameObject().GetComponent<engine::RectTransform>();
  return rect.get();
}
