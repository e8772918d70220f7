// Draw-order walk over the canvases of a scene.
#include "engine/ui/ui_draw_walk.h"

#include <iterator>

#include <glm/common.hpp>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace engine {

// Carries two things down each canvas tree: the frame as a parameter, and the clip rectangle in
// clip_, which Walk narrows for the children and then restores. Both clip_ and canvases_ are
// shared members, so a visitor must not start another Run on the same object.
void UiDrawWalk::Run(const Scene& scene, const Visitor& visit) {
  Canvas::CollectRootsInDrawOrder(scene, canvases_);
  for (const Canvas* c : canvases_) {
    clip_.reset();
    Walk(*c, c->gameObject(), c->rootFrame(), visit);
  }
  clip_.reset();
}

void UiDrawWalk::Walk(const Canvas& canvas, const GameObject& object, const RectFrame& frame, const Visitor& visit) {
  for (auto& c : object.components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled()) visit(canvas, *g, frame);
  // The object's own graphics were visited above, so its mask clips only its children.
  const std::optional<Rect> outer = clip_;
  if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
    // The mask's rectangle in canvas units, cut by any mask above it.
    const glm::vec2 corners[4] = {
        glm::vec2(frame.toCanvas * glm::vec3(frame.rect.min(), 1.0f)),
        glm::vec2(frame.toCanvas * glm::vec3(frame.rect.max(), 1.0f)),
        glm::vec2(frame.toCanvas * glm::vec3(frame.rect.x, frame.rect.y + frame.rect.height, 1.0f)),
        glm::vec2(frame.toCanvas * glm::vec3(frame.rect.x + frame.rect.width, frame.rect.y, 1.0f))};
    // Four corners are needed because a rotated mask clips to its bounding box: a 100 x 100 square
    // turned 45 degrees gives about 141 x 141.
    Rect own = Rect::Bounds(std::begin(corners), std::end(corners));
    if (outer) {
      // The outer max stops a negative size when masks do not overlap: 0..10 inside 20..30 gives
      // lo 20, hi 20, width 0.
      const glm::vec2 lo = glm::max(own.min(), outer->min()), hi = glm::max(lo, glm::min(own.max(), outer->max()));
      own = Rect(lo, hi - lo);
    }
    clip_ = own;
  }
  for (const Transform* child : object.transform().children()) {
    const GameObject& o = child->gameObject();
    if (!o.activeSelf() || o.destroyed()) continue;
    auto* rt = o.GetComponent<RectTransform>();
    // An object without a RectTransform passes its parent's frame on unchanged.
    Walk(canvas, o, rt ? rt->FrameIn(frame) : frame, visit);
  }
  clip_ = outer;
}

}  // namespace engine
