// Draw-order walk over the canvases of a scene.
#include "engine/ui/ui_draw_walk.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

void UiDrawWalk::Run(const Scene& scene, const Visitor& visit) {
  Canvas::CollectRootsInDrawOrder(scene, canvases_);
  for (const Canvas* c : canvases_) Walk(*c, c->gameObject(), c->rootFrame(), visit);
}

void UiDrawWalk::Walk(const Canvas& canvas, const GameObject& object, const RectFrame& frame,
                      const Visitor& visit) const {
  for (auto& c : object.components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled()) visit(canvas, *g, frame);
  for (const Transform* child : object.transform().children()) {
    const GameObject& o = child->gameObject();
    if (!o.activeSelf() || o.destroyed()) continue;
    auto* rt = o.GetComponent<RectTransform>();
    Walk(canvas, o, rt ? rt->FrameIn(frame) : frame, visit);
  }
}

}  // namespace engine
