// The rectangle of an interface widget: anchors into its parent's rectangle, a pivot, an offset
// and a size change, plus the object's local scale and z rotation from its Transform. Geometry is
// computed on demand from the current values (walks up the parents, allocates nothing), so a
// rectangle never reads stale after a parent, a layout group or a tween moved something.
// Units are canvas units; a screen canvas maps them to pixels through its scale factor.
#pragma once

#include <array>
#include <string_view>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

// A rectangle in its own local space (origin at its pivot, before its scale and rotation) and
// the matrix from that space to canvas space (canvas units, origin at the canvas's bottom-left).
struct RectFrame {
  Rect rect;
  glm::mat3 toCanvas{1.0f};
};

class RectTransform : public Component {
 public:
  // Fractions 0..1 of the parent rectangle that the corners hang from; equal anchors = a fixed
  // size, different ones = stretched with the parent.
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  // The point of the rectangle (fractions of its size) that anchoredPosition places, and that
  // scale and rotation turn around.
  glm::vec2 pivot{0.5f};
  // Pivot offset from the anchor point, canvas units.
  glm::vec2 anchoredPosition{0.0f};
  // Size minus the anchors' span (the size itself when both anchors are equal), canvas units.
  glm::vec2 sizeDelta{100.0f};

  [[nodiscard]] std::string_view TypeName() const override { return "RectTransform"; }
  void VisitFields(FieldVisitor& v) override;

  // The rectangle in local space: x, y = bottom-left corner relative to the pivot, canvas units.
  [[nodiscard]] Rect rect() const { return frame().rect; }
  [[nodiscard]] glm::vec2 size() const { return rect().size(); }
  // Sets sizeDelta so that the rectangle has this size (canvas units) with the current anchors.
  void SetSize(glm::vec2 size);

  // Local space and its matrix to canvas space, through every parent.
  [[nodiscard]] RectFrame frame() const;
  // The same, given the parent's frame already (a walk down a canvas tree computes each once).
  [[nodiscard]] RectFrame FrameIn(const RectFrame& parent) const;

  // Corners in canvas units after every scale and rotation: bottom-left, top-left, top-right,
  // bottom-right.
  [[nodiscard]] std::array<glm::vec2, 4> CanvasCorners() const;
  // Bounds of the corners in canvas units.
  [[nodiscard]] Rect canvasRect() const;
  // Corners and bounds in screen pixels (origin bottom-left) on a screen canvas; on a world
  // canvas or outside any canvas they are the canvas-unit values.
  [[nodiscard]] std::array<glm::vec2, 4> ScreenCorners() const;
  [[nodiscard]] Rect screenRect() const;
  // The same from the frame of the parent (as FrameOf gives it) and the pixels per canvas unit
  // (ScreenPixelsPerUnit of the outermost canvas): for walks down a tree, which lay out each
  // object once instead of again from the root for every object.
  [[nodiscard]] Rect ScreenRectUnder(const RectFrame& parentFrame, float pixelsPerUnit) const;
  // Corners in world space on a world canvas; on a screen canvas, pixels with z = 0.
  [[nodiscard]] std::array<glm::vec3, 4> WorldCorners() const;

  // The pivot in screen pixels (canvas units on a world canvas).
  [[nodiscard]] glm::vec2 position() const;
  // Moves the rectangle (through anchoredPosition) so that its pivot lands on a screen pixel
  // (a canvas-unit point on a world canvas).
  void SetPosition(glm::vec2 point);

  // A screen pixel in this rectangle's local space; false when the rectangle is collapsed
  // (a scale of 0) and no point maps back.
  bool ScreenToLocal(glm::vec2 screenPoint, glm::vec2& local) const;
  // Whether a screen pixel lies inside the rectangle (its scale and rotation included).
  [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screenPoint) const;

  // The root canvas this rectangle lies on (its own, when it carries one), or null.
  [[nodiscard]] Canvas* canvas() const;
  // The nearest rectangle above it that it is laid out against, or null (then a canvas or nothing).
  [[nodiscard]] RectTransform* parentRect() const;

 private:
  // Where the pivot sits in the parent's local space, and the own rectangle.
  void Place(const Rect& parent, glm::vec2& pivotInParent, Rect& own) const;
  // Scale factor from canvas units to screen pixels (1 without a screen canvas).
  [[nodiscard]] float PixelsPerUnit() const;
};

// The frame that the children of an object are laid out in: its rectangle, the canvas when the
// object is a root canvas, or (for a plain object) its parent's.
RectFrame FrameOf(const GameObject& object);
// FrameOf(object) from FrameOf of its parent, without the walk up to the root.
RectFrame FrameUnder(const GameObject& object, const RectFrame& parentFrame);
// Screen pixels per canvas unit under an outermost canvas (1 without a screen canvas).
float ScreenPixelsPerUnit(const Canvas* outermost);

}  // namespace engine
