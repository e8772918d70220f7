// A heart of the HUD row and its break animation.
#include "game/ui/ui_heart.h"

#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/world/tweens.h"
#include "game/flow/accessibility_settings.h"

namespace {
// Shows a heart or plays its loss. Breaking swaps the sprite, then runs two tweens side by side: a
// rise to a point above the screen's centre and a swell, whose completion starts a last growth
// that ends by switching the holder off. The whole takes 1 second (0.75 + 0.25), and the rise is
// over after 0.35.
constexpr float kRiseAboveCentre = 500.0f;  // pixels above the screen's centre
constexpr float kRiseSeconds = 0.35f;
constexpr float kSwellScale = 5.0f;
constexpr float kSwellSeconds = 0.75f;
constexpr float kVanishScale = 20.0f;
constexpr float kVanishSeconds = 0.25f;
}  // namespace

void UI_Heart::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, heartHolderImage);
  BRIGADE_FIELD(v, heartFullImage);
  BRIGADE_FIELD(v, heartBrokenSprite);
}

void UI_Heart::SwitchHeartFull(bool isFull) {
  if (!heartHolderImage) return;
  engine::GameObject& holder = heartHolderImage->gameObject();
  if (isFull) {
    holder.SetActive(true);
    return;
  }
  const glm::vec2 screen = engine::screen().size();
  if (auto* outline = holder.GetComponent<engine::Outline>()) outline->SetEnabled(false);
  heartHolderImage->SetEnabled(false);
  if (heartFullImage) heartFullImage->sprite = heartBrokenSprite;

  engine::TweenManager& tweens = engine::Tweens(scene());
  if (engine::Ref<engine::RectTransform> rect = holder.GetComponent<engine::RectTransform>()) {
    // On a 1920 x 1080 screen the heart ends at (960, 1040).
    const glm::vec2 end{screen.x * 0.5f, screen.y * 0.5f + kRiseAboveCentre};
    tweens
        .To<glm::vec2>(
            rect.get(), [rect] { return rect ? rect->position() : glm::vec2(0.0f); },
            [rect](glm::vec2 p) {
              // The tween may outlive the heart, so the reference is tested on each step.
              if (rect) rect->SetPosition(p);
            },
            end, kRiseSeconds)
        .SetIgnoreTimeScale();
  }
  engine::Ref<engine::GameObject> holderRef = &holder;
  // Reduced motion replaces the bounce with a plain ease; sizes and times stay the same, as does
  // ignoring the time scale, which lets the heart break while the game is held.
  engine::DOScale(holder.transform(), kSwellScale, kSwellSeconds)
      .SetEase(ReducedMotion() ? engine::Ease::OutQuad : engine::Ease::OutBounce)
      .SetIgnoreTimeScale()
      .OnComplete([holderRef] {
        // The holder may have been destroyed during the swell.
        if (!holderRef) return;
        engine::DOScale(holderRef->transform(), kVanishScale, kVanishSeconds)
            .SetIgnoreTimeScale()
            .OnComplete([holderRef] {
              if (holderRef) holderRef->SetActive(false);
            });
      });
}
