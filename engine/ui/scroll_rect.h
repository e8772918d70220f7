// A vertical scroll view: a press that begins on it and drags moves its content rectangle up and
// down, within the content's overflow (no farther than the content's top and bottom edges).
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

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool dragging_ = false;
  glm::vec2 lastPointer_{0.0f};  // screen pixels
};

}  // namespace engine
