// Draw-order walk over the canvases of a scene.
#include "engine/ui/ui_draw_walk.h"

#include <iterator>

#include <glm/common.hpp>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

// The alpha of the groups over an object, given the alpha over its parent: the groups on the
// object multiply it, and one that ignores its parents starts again from its own object.
float GroupAlphaOf(const GameObject& object, float parentAlpha) {
  if (!object.GetComponent<CanvasGroup>()) return parentAlpha;
  float own = 1.0f;
  bool ignoreParents = false;
  for (auto& c : object.components()) {
    const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
    if (!g || !g->isActiveAndEnabled()) continue;
    own *= g->alpha();
    ignoreParents = ignoreParents || g->ignoreParentGroups;
  }
  return ignoreParents ? own : parentAlpha * own;
}

}  // namespace

void UiDrawWalk::Run(const Scene& scene, const Visitor& visit) {
  Canvas::CollectRootsInDrawOrder(scene, canvases_);
  for (const Canvas* c : canvases_) {
    clip_.reset();
    // A root canvas may lie under objects with groups of their own (once per canvas).
    const Transform* above = c->transform().parent();
    const float parentAlpha = above ? CanvasGroup::EffectiveAlpha(above->gameObject()) : 1.0f;
    Walk(*c, c->gameObject(), c->rootFrame(), parentAlpha, visit);
  }
  clip_.reset();
  groupAlpha_ = 1.0f;
}

void UiDrawWalk::Walk(const Canvas& canvas, const GameObject& object, const RectFrame& frame, float parentAlpha,
                      const Visitor& visit) {
  const float alpha = GroupAlphaOf(object, parentAlpha);
  groupAlpha_ = alpha;
  for (auto& c : object.components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled()) visit(canvas, *g, frame);
  const std::optional<Rect> outer = clip_;
  if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
    // The mask's rectangle in canvas units, cut by any mask above it.
    const glm::vec2 corners[4] = {
        glm::vec2(frame.toCanvas * glm::vec3(frame.rect.min(), 1.0f)),
        glm::vec2(frame.toCanvas * glm::vec3(frame.rect.max(), 1.0f)),
        glm::vec2(frame.toCanvas * glm::vec3(frame.rect.x, frame.rect.y + frame.rect.height, 1.0f)),
        glm::vec2(frame.toCanvas * glm::vec3(frame.rect.x + frame.rect.width, frame.rect.y, 1.0f))};
    Rect own = Rect::Bounds(std::begin(corners), std::end(corners));
    if (outer) {
      const glm::vec2 lo = glm::max(own.min(), outer->min()), hi = glm::max(lo, glm::min(own.max(), outer->max()));
      own = Rect(lo, hi - lo);
    }
    clip_ = own;
  }
  for (const Transform* child : object.transform().children()) {
    const GameObject& o = child->gameObject();
    if (!o.activeSelf() || o.destroyed()) continue;
    auto* rt = o.GetComponent<RectTransform>();
    Walk(canvas, o, rt ? rt->FrameIn(frame) : frame, alpha, visit);
    groupAlpha_ = alpha;
  }
  clip_ = outer;
}

}  // namespace engine
