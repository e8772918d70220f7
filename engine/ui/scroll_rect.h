// A vertical scroll view: a press that begins on it (or on a button inside it, once the finger
// has slid farther than a tap would) and drags moves its content rectangle up and down, within
// the content's overflow (no farther than the content's top and bottom edges); so does the mouse
// wheel over it. A drag that began on a button inside takes the press from it: its release
// clicks nothing.
// The viewport is the scroll rect's own rectangle; give it a raycast graphic (a transparent image
// does) so presses over the content reach it, and a RectMask so the content is clipped to it.
// The content hangs from the viewport's top edge (anchors and pivot at y = 1).
#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

class ScrollRect : public Selectable {
 public:
  Ref<RectTransform> content;

  [[nodiscard]] std::string_view TypeName() const override { return "ScrollRect"; }
  void VisitFields(FieldVisitor& v) override {
    Selectable::VisitFields(v);
    BRIGADE_FIELD(v, content);
  }

  // How far the content can move: its height beyond the viewport's, canvas units (0 when it fits).
  [[nodiscard]] float overflow() const;
  // The content's offset from the top, canvas units, clamped to 0..overflow().
  [[nodiscard]] float scrollOffset() const;
  void SetScrollOffset(float offset);

  // How far a press on a button inside must slide before it scrolls, in points (1/160 inch).
  static constexpr float kDragSlop = 12.0f;
  // Canvas units one wheel notch scrolls.
  static constexpr float kWheelStep = 120.0f;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  // Whether the held press is this view's to scroll: it began on the view or inside it.
  [[nodiscard]] bool PressIsInside() const;

  bool dragging_ = false;
  bool slid_ = false;             // a press inside has slid past the slop and scrolls
  glm::vec2 pressedAt_{0.0f};     // screen pixels, where the held press went down
  glm::vec2 lastPointer_{0.0f};  // screen pixels
};

}  // namespace engine
