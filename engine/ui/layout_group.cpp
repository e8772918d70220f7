// Row, column and grid placement of child rectangles.
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutSignature::Add(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Each step depends on the value so far, so the order of the Add calls matters as well as the
  // bytes: swapping two children changes the signature.
  for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
}

// An override calls its base and then adds its own fields. A setting left out here could change
// without LateUpdate noticing, and the old layout would stay.
void LayoutGroup::AddSettings(LayoutSignature& s) const {
  s.Add(padding.left);
  s.Add(padding.right);
  s.Add(padding.top);
  s.Add(padding.bottom);
  s.Add(childAlignment);
}

uint64_t LayoutGroup::CurrentSignature() const {
  LayoutSignature s;
  RectTransform* self = ownRect();
  s.Add(self);
  // This branch avoids the walk up the parents that rect() makes. An object with a Canvas is
  // excluded because a root canvas takes its rectangle from rootFrame(), not from sizeDelta.
  if (self && self->anchorMin == self->anchorMax && !gameObject().GetComponent<Canvas>()) {
    s.Add(self->sizeDelta);  // fixed anchors: the size is sizeDelta, whatever the parents do
  } else if (self) {
    // Only the size is added: children are placed from the top-left corner, so moving the group
    // does not call for a new layout.
    const Rect r = self->rect();
    s.Add(r.width);
    s.Add(r.height);
  }
  AddSettings(s);
  // Child addresses are part of the hash, so adding, removing, reordering or deactivating a child
  // changes it even when the sizes are equal.
  ForEachLaidOutChild([&](RectTransform& c) {
    s.Add(&c);
    s.Add(c.anchorMin);
    s.Add(c.anchorMax);
    s.Add(c.pivot);
    s.Add(c.anchoredPosition);
    s.Add(c.sizeDelta);
  });
  // 0 is kept for "not settled", so a real hash of 0 becomes 1.
  return s.value == 0 ? 1 : s.value;
}

void LayoutGroup::LateUpdate() {
  // Taken before laying out, to tell afterwards whether ApplyLayout changed anything it reads. A
  // pass that moves a child leaves 0 behind, so the next late update lays out again and settles if
  // nothing moves then.
  const uint64_t before = CurrentSignature();
  if (before == settledSignature_) return;
  ApplyLayout();
  // Settled only when laying out moved nothing: then laying out again would not either.
  settledSignature_ = CurrentSignature() == before ? before : 0;
}

void LayoutGroup::VisitFields(FieldVisitor& v) {
  BRIGADE_FIELD(v, padding);
  BRIGADE_FIELD(v, childAlignment);
}

RectTransform* LayoutGroup::ownRect() const {
  return gameObject().GetComponent<RectTransform>();
}

template <class F>
void LayoutGroup::ForEachLaidOutChild(F f) const {
  for (Transform* child : transform().children()) {
    GameObject& o = child->gameObject();
    // Uses the child's own active flag, not that of its ancestors, so a child that is switched off
    // leaves no gap in the layout.
    if (!o.activeSelf() || o.destroyed()) continue;
    if (auto* rt = o.GetComponent<RectTransform>()) f(*rt);
  }
}

int LayoutGroup::CountLaidOutChildren() const {
  int n = 0;
  ForEachLaidOutChild([&](RectTransform&) { ++n; });
  return n;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
  // Both anchors go to the parent's top-left corner, so sizeDelta becomes the size itself and any
  // stretching the child had is replaced.
  child.anchorMin = glm::vec2(0.0f, 1.0f);
  child.anchorMax = glm::vec2(0.0f, 1.0f);
  child.sizeDelta = size;
  // Converts a corner measured downward into a pivot offset measured upward. With topLeft (10,
  // 20), size (100, 50) and a centred pivot the offset is (60, -45).
  child.anchoredPosition =
      glm::vec2(topLeft.x + child.pivot.x * size.x, -(topLeft.y + (1.0f - child.pivot.y) * size.y));
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& v) {
  LayoutGroup::VisitFields(v);
  BRIGADE_FIELD(v, spacing);
  BRIGADE_FIELD(v, childControlWidth);
  BRIGADE_FIELD(v, childControlHeight);
  BRIGADE_FIELD(v, childForceExpandWidth);
  BRIGADE_FIELD(v, childForceExpandHeight);
  BRIGADE_FIELD(v, fitToChildren);
}

void HorizontalOrVerticalLayoutGroup::AddSettings(LayoutSignature& s) const {
  LayoutGroup::AddSettings(s);
  s.Add(spacing);
  s.Add(childControlWidth);
  s.Add(childControlHeight);
  s.Add(childForceExpandWidth);
  s.Add(childForceExpandHeight);
  s.Add(fitToChildren);
}

// Two passes over the children: the first sums their lengths, the second places them. The along
// and across indices let one body serve rows and columns.
void HorizontalOrVerticalLayoutGroup::Arrange() {
  RectTransform* self = ownRect();
  if (!self) return;
  int n = CountLaidOutChildren();
  // Axis 0 runs along the group (x for a row, y downward for a column), axis 1 across it.
  const int along = vertical_ ? 1 : 0;
  const int across = 1 - along;
  const float paddingAlong = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
  // With stretched anchors the length also depends on the parent, so sizeDelta could not simply be
  // set to the wanted length.
  const bool fits = fitToChildren && self->anchorMin[along] == self->anchorMax[along];
  // Leaving here also keeps n - 1 from going negative and n from being a zero divisor below.
  if (n == 0) {
    if (fits) self->sizeDelta[along] = paddingAlong;  // an emptied column shrinks to its padding
    return;
  }
  Rect r = self->rect();
  glm::vec2 inner(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);
  glm::vec2 start(padding.left, padding.top);
  glm::vec2 align = AlignmentFromTopLeft(childAlignment);
  bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
  bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
  bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

  float total = spacing * static_cast<float>(n - 1);
  ForEachLaidOutChild([&](RectTransform& c) { total += c.rect().size()[along]; });
  if (fits && self->sizeDelta[along] != total + paddingAlong) {
    self->sizeDelta[along] = total + paddingAlong;
    // r was read before the resize, so the inner length is updated by hand, which leaves no free
    // space.
    inner[along] = total;
  }
  float free = inner[along] - total;
  // Room 300, two children of 100 and spacing 10 leave 90 free, so each slot grows by 45.
  // Controlled children then measure 145, and the next pass finds nothing left to share.
  float extraPerChild = expandAlong && free > 0 ? free / static_cast<float>(n) : 0.0f;
  // Expanded slots already use up the free space, so alignment shifts the block only when they did
  // not grow. When the children overflow, free is negative and the shift goes the other way.
  float cursor = start[along] + (extraPerChild > 0 ? 0.0f : free * align[along]);

  ForEachLaidOutChild([&](RectTransform& c) {
    glm::vec2 size = c.rect().size();
    float slot = size[along] + extraPerChild;
    glm::vec2 topLeft;
    if (controlAlong) size[along] = slot;
    // A controlled child fills its slot, so this shift is zero for it; others are aligned inside
    // the slot.
    topLeft[along] = cursor + (slot - size[along]) * align[along];
    // Stretching across needs both flags; with either one clear the child keeps its size and is
    // aligned instead.
    if (controlAcross && expandAcross) size[across] = inner[across];
    topLeft[across] = start[across] + (inner[across] - size[across]) * align[across];
    Place(c, topLeft, size);
    cursor += slot + spacing;
  });
}

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
  LayoutGroup::VisitFields(v);
  BRIGADE_FIELD(v, cellSize);
  BRIGADE_FIELD(v, spacing);
  BRIGADE_FIELD(v, constraint);
  BRIGADE_FIELD(v, constraintCount);
}

void GridLayoutGroup::AddSettings(LayoutSignature& s) const {
  LayoutGroup::AddSettings(s);
  s.Add(cellSize);
  s.Add(spacing);
  s.Add(constraint);
  s.Add(constraintCount);
}

int GridLayoutGroup::ColumnsFor(int childCount) const {
  // At least 1, because the row case divides by it.
  int count = std::max(1, constraintCount);
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      return count;
    case GridConstraint::FixedRowCount:
      // Rounds up so that the children fit in the given rows: 7 children in 3 rows need 3 columns.
      return std::max(1, (childCount + count - 1) / count);
    case GridConstraint::Flexible:
      break;
  }
  RectTransform* self = ownRect();
  float width = self ? self->rect().width - padding.left - padding.right : 0.0f;
  float step = cellSize.x + spacing.x;
  // The last column needs no spacing after it, so one spacing is added to the width first: width
  // 350, cells of 100 and spacing 10 give 360 / 110, so 3 columns. A step of zero or less falls
  // back to one column.
  return step > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing.x) / step))) : 1;
}

void GridLayoutGroup::ApplyLayout() {
  RectTransform* self = ownRect();
  if (!self) return;
  int n = CountLaidOutChildren();
  if (n == 0) return;
  Rect r = self->rect();
  int columns = ColumnsFor(n);
  // With fewer children than columns, the block is only as wide as the cells in use, so alignment
  // centres what is really there.
  int usedColumns = std::min(columns, n);
  int rows = (n + columns - 1) / columns;
  glm::vec2 block(usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                  rows * cellSize.y + (rows - 1) * spacing.y);
  glm::vec2 inner(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);
  glm::vec2 origin =
      glm::vec2(padding.left, padding.top) + (inner - block) * AlignmentFromTopLeft(childAlignment);
  int i = 0;
  ForEachLaidOutChild([&](RectTransform& c) {
    // Cells fill left to right, then down: with 3 columns, child 4 (counting from 0) lands in
    // column 1, row 1.
    glm::vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
    Place(c, origin + cell * (cellSize + spacing), cellSize);
    ++i;
  });
}

}  // namespace engine
