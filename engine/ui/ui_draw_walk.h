// Walks the widgets of a scene in the order they are drawn, bottom first: root canvases in draw
// order (see Canvas::CollectRootsInDrawOrder), each tree depth-first with a parent before its
// children. Each rectangle's frame, mask and group alpha are computed once on the way down, so
// filling a draw list for hundreds of widgets costs one matrix product each and allocates
// nothing once warm.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class Graphic;
class Scene;

class UiDrawWalk {
 public:
  using Visitor = std::function<void(const Canvas& canvas, const Graphic& graphic, const RectFrame& frame)>;

  // Calls visit for every enabled graphic on an active object under the scene's enabled root
  // canvases; frame is the graphic's rectangle and its matrix to canvas units.
  void Run(const Scene& scene, const Visitor& visit);
  // While a visit runs: the rectangle (canvas units) that the graphic's RectMasks clip it to,
  // or nothing when no mask lies above it.
  [[nodiscard]] const std::optional<Rect>& clip() const { return clip_; }
  // While a visit runs: the alpha of every CanvasGroup over the graphic's object, multiplied
  // (what CanvasGroup::EffectiveAlpha answers for it, without walking up for each graphic).
  [[nodiscard]] float groupAlpha() const { return groupAlpha_; }

 private:
  // parentAlpha: the groups' alpha over the object's parent.
  void Walk(const Canvas& canvas, const GameObject& object, const RectFrame& frame, float parentAlpha,
            const Visitor& visit);
  std::vector<Canvas*> canvases_;  // reused between runs
  std::optional<Rect> clip_;
  float groupAlpha_ = 1.0f;
};

}  // namespace engine
