// Layout groups place the RectTransforms of their object's active children: in a row, in a
// column or in a grid. They lay out in every late update and whenever ApplyLayout() is called
// (code that reads positions right after adding children calls it). Placed children are anchored
// to the parent's top-left corner; their own scale is not taken into account.
#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/alignment.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;

// Space kept free inside the parent's rectangle, canvas units.
struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  void VisitFields(FieldVisitor& v) {
    BRIGADE_FIELD(v, left);
    BRIGADE_FIELD(v, right);
    BRIGADE_FIELD(v, top);
    BRIGADE_FIELD(v, bottom);
  }
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  // Where the block of children sits when it does not fill the space.
  Alignment childAlignment = Alignment::UpperLeft;

  void VisitFields(FieldVisitor& v) override;

  // Places the active children now.
  virtual void ApplyLayout() = 0;

 protected:
  void OnEnable() override { ApplyLayout(); }
  void LateUpdate() override { ApplyLayout(); }

  // The own rectangle (null when the object has none: nothing is laid out).
  [[nodiscard]] RectTransform* ownRect() const;
  // The children that take part: active, with a RectTransform. Calls f(rect) in child order.
  template <class F>
  void ForEachLaidOutChild(F f) const;
  [[nodiscard]] int CountLaidOutChildren() const;
  // Puts a child at x, y (from the parent rectangle's top-left, y downward) with a size.
  static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
};

// A row (horizontal) or a column (vertical) of children with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  // Set: the group sets the child's size on that axis (from its share of the space when forced
  // to expand, else its current size). Clear: the child keeps its size.
  bool childControlWidth = false;
  bool childControlHeight = false;
  // Set: the children share all the free space along the axis (their slots grow; the child
  // grows too when controlled, else it is aligned inside its slot). Across the axis, a
  // controlled child is stretched to the full height (width).
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void VisitFields(FieldVisitor& v) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void Arrange();

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  [[nodiscard]] std::string_view TypeName() const override { return "HorizontalLayoutGroup"; }
  void ApplyLayout() override { Arrange(); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  [[nodiscard]] std::string_view TypeName() const override { return "VerticalLayoutGroup"; }
  void ApplyLayout() override { Arrange(); }
};

}  // namespace engine
