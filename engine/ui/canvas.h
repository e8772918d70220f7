// The root of an interface tree. A screen canvas covers the screen and scales its units to pixels
// like a phone UI should (a reference resolution and a width/height match); a world canvas is a
// flat rectangle in the 3D scene at its Transform (its scale gives world units per canvas unit),
// for speech bubbles and icons over things. Canvases nested in another canvas are plain
// containers: only root canvases set units and drawing order.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class RenderMode { ScreenSpace, WorldSpace };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumNames<RenderMode> {
  static std::vector<std::string_view> names() { return {"ScreenSpace", "WorldSpace"}; }
};
template <>
struct EnumNames<ScaleMode> {
  static std::vector<std::string_view> names() { return {"ConstantPixelSize", "ScaleWithScreenSize"}; }
};

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpace;
  // Higher orders draw later (on top) and take the pointer first.
  int sortingOrder = 0;
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  // The screen size the interface was authored for, pixels.
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  // 0 scales with the width, 1 with the height, between blends them (in log space).
  float matchWidthOrHeight = 0.0f;
  // Pixels per canvas unit under ConstantPixelSize.
  float constantScaleFactor = 1.0f;
  // World canvases only take pointer input when this is set (and the input has a screen ray).
  bool receivesPointer = false;

  [[nodiscard]] std::string_view TypeName() const override { return "Canvas"; }
  void VisitFields(FieldVisitor& v) override;

  // Pixels per canvas unit on a screen canvas; 1 on a world canvas (its Transform scales it).
  [[nodiscard]] float scaleFactor() const;
  // Size in canvas units: the screen over the scale factor, or a world canvas's own rectangle
  // (its RectTransform's sizeDelta; zero without one).
  [[nodiscard]] glm::vec2 size() const;
  // True unless another canvas lies above it.
  [[nodiscard]] bool isRootCanvas() const;
  // The frame its children are laid out in (its rectangle with its pivot as local origin).
  [[nodiscard]] RectFrame rootFrame() const;

  // A canvas point (canvas units from its bottom-left) in screen pixels (screen canvases).
  [[nodiscard]] glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }
  [[nodiscard]] glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const { return screenPoint / scaleFactor(); }
  // A canvas point in world space (world canvases: through the Transform; screen canvases: pixels, z 0).
  [[nodiscard]] glm::vec3 CanvasToWorld(glm::vec2 canvasPoint) const;
  // Where a world ray meets the canvas plane, in canvas units; false when it runs parallel or away.
  bool WorldRayToCanvas(glm::vec3 origin, glm::vec3 direction, glm::vec2& canvasPoint) const;

  // Every enabled canvas of the process on an active object, in the order they were enabled.
  static const std::vector<Canvas*>& Enabled();
  // Fills out with the enabled root canvases of a scene in drawing order: world canvases, then
  // screen canvases; within each, lower sortingOrder first, then earlier in the hierarchy. The
  // last one is on top. Pass the same vector each time (its last answer is checked and kept
  // when it still holds, its capacity reused).
  static void CollectRootsInDrawOrder(const Scene& scene, std::vector<Canvas*>& out);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  [[nodiscard]] glm::vec2 pivot() const;
};

}  // namespace engine
