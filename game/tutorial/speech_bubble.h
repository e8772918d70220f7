// SpeechBubble: the tutorial's talking bubble, a screen rectangle with a text and decorations
// (tails and pointers) chosen by its anchor and direction, placed beside its effector's screen
// position by a fixed shift table. Relies on the scene's main camera.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

enum class Anchor : int { left = 0, center = 1, right = 2 };
enum class Directon : int { left = 0, right = 1 };

namespace engine {
template <>
struct EnumNames<Anchor> {
  static std::vector<std::string_view> names() { return {"left", "center", "right"}; }
};
template <>
struct EnumNames<Directon> {
  static std::vector<std::string_view> names() { return {"left", "right"}; }
};
}  // namespace engine

class SpeechBubble : public engine::Component {
 public:
  BRIGADE_COMPONENT(SpeechBubble)

  std::string speech;                          // the bubble's words (written into speech_text)
  engine::Ref<engine::GameObject> effector;    // what the bubble points at
  Anchor anchor = Anchor::center;
  Directon direction = Directon::left;
  bool closeDirection = false;                 // no anchor or direction decoration at all
  bool manualPosition = false;                 // never move
  engine::Ref<engine::RectTransform> rect;     // the bubble's rectangle (its own when left empty)
  glm::vec3 offset{0.0f};                      // screen units (y and z used)
  engine::Ref<engine::Text> speech_text;
  engine::Ref<engine::GameObject> holder;      // every decoration is a direct child of it
  std::vector<engine::Ref<engine::GameObject>> directionLeft;
  std::vector<engine::Ref<engine::GameObject>> directonRight;
  std::vector<engine::Ref<engine::GameObject>> anchorLeft;
  std::vector<engine::Ref<engine::GameObject>> anchorCenter;
  std::vector<engine::Ref<engine::GameObject>> anchorRight;

  // Horizontal shift from the effector's screen point for a bubble of width w (screen units).
  [[nodiscard]] static float HorizontalShift(Anchor anchor, Directon direction, float w);

  // Canvas units kept free between a bubble and the screen's or the HUD's edge.
  static constexpr float kScreenMargin = 16.0f;
  // Canvas units around a station's screen point that a bubble tries to leave in view.
  static constexpr float kStationClearance = 50.0f;
  // Half-bubble steps a bubble may slide up or down looking for a place that hides no station.
  static constexpr int kSlideSteps = 8;

  // Places the bubble beside _effector's screen position (remembered), kept inside the screen
  // and clear of the HUD's bars (tutorial_room.h); nothing when manual. When the laid-out place
  // would hide a station, the bubble goes below the target, to one side of it, or further up or
  // down instead (and drops its tails, which would no longer point at it).
  void SetPosition(engine::GameObject* _effector);
  // Shows the decorations of the anchor and direction (none when closeDirection).
  void SetAnchor();
  // Hides every direct child of holder.
  void DisableAll();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // rect, or the own rectangle when the template left it empty (parts may awake in any order).
  engine::RectTransform* Rect();
  // The pivot (pixels) of the first place, laid-out first, that lies in the free part of the
  // screen and hides no station (else the one hiding fewest); false in `laidOut` when it moved.
  glm::vec2 Fit(glm::vec2 pivot, glm::vec2 target, float scale, bool& laidOut);
  // Points along the line this bubble's step asks for (screen pixels), kept clear like stations;
  // none for a step that asks for no line.
  std::vector<glm::vec2> AskedLineScreenPoints();
};
