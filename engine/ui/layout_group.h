// Layout groups place the RectTransforms of their object's active children: in a row, in a
// column or in a grid. They lay out in a late update when something they read changed since their
// last layout (children, sizes, their own rectangle or settings), and whenever ApplyLayout() is
// called (code that reads positions right after adding children calls it). Placed children are
// anchored to the parent's top-left corner; their own scale is not taken into account.
#pragma once

#include <cstdint>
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

// Running hash (FNV-1a over the bytes) of the values a layout reads.
struct LayoutSignature {
  uint64_t value = 1469598103934665603ull;
  void Add(const void* data, size_t size);
  template <class T>
  void Add(const T& v) {
    Add(&v, sizeof v);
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
  // Lays out unless the last layout found everything already in place and nothing changed since.
  void LateUpdate() override;
  // Adds the group's own settings to the signature.
  virtual void AddSettings(LayoutSignature& s) const;

  // The own rectangle (null when the object has none: nothing is laid out).
  [[nodiscard]] RectTransform* ownRect() const;
  // The children that take part: active, with a RectTransform. Calls f(rect) in child order.
  template <class F>
  void ForEachLaidOutChild(F f) const;
  [[nodiscard]] int CountLaidOutChildren() const;
  // Puts a child at x, y (from the parent rectangle's top-left, y downward) with a size.
  static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);

 private:
  // Own rectangle, settings, and every laid-out child with its anchors, pivot, offset and size.
  [[nodiscard]] uint64_t CurrentSignature() const;

  // Signature of a state that a layout left unchanged (0: none yet, lay out).
  uint64_t settledSignature_ = 0;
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
  // Set: the group's own rectangle takes the length of its children along the axis (with
  // padding and spacing), so that a column is as tall as what it holds. Only a rectangle whose
  // anchors do not stretch along the axis can be sized.
  bool fitToChildren = false;

  void VisitFields(FieldVisitor& v) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void Arrange();
  void AddSettings(LayoutSignature& s) const override;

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
