// Pointer dispatch: ordering canvases, hit tests down each canvas tree, press and click.
#include "engine/ui/ui_input.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/modal.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

// False when a live CanvasGroup on the object lets raycasts through: its whole subtree is then
// invisible to the pointer.
bool BlocksRaycasts(const GameObject& o) {
  // One live group with blocksRaycasts off is enough; a disabled group has no say.
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->isActiveAndEnabled() && !g->blocksRaycasts)
      return false;
  return true;
}

}  // namespace

// Climbs from the hit graphic towards the root, so a press on a label inside a button finds the
// button. A selectable that is enabled but not interactable still ends the climb, which keeps its
// press from reaching a widget further up.
Selectable* UiInput::SelectableOf(Graphic* hit) {
  if (!hit) return nullptr;
  for (const Transform* t = &hit->transform(); t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled()) return s;
  return nullptr;
}

// Stays set while the pointer slides off the widget, until release; ScrollRect relies on this to
// keep dragging.
Selectable* UiInput::pressedSelectable() const {
  return pressed_.get();
}

Graphic* UiInput::HitInSubtree(const GameObject& object, const RectFrame& parentFrame,
                               glm::vec2 canvasPoint) const {
  // Children are drawn after their parent and in order, so the last child is tested first.
  const auto& children = object.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const GameObject& child = (*it)->gameObject();
    if (!child.activeSelf() || child.destroyed() || !BlocksRaycasts(child)) continue;
    auto* rt = child.GetComponent<RectTransform>();
    RectFrame frame = rt ? rt->FrameIn(parentFrame) : parentFrame;
    // A matrix with a near-zero determinant, such as a zero scale, has no usable inverse. Such an
    // object, or one without a rectangle, cannot be hit itself.
    const bool collapsed = !rt || std::fabs(glm::determinant(frame.toCanvas)) <= 1e-12f;
    const bool inside =
        !collapsed && frame.rect.Contains(glm::vec2(glm::inverse(frame.toCanvas) * glm::vec3(canvasPoint, 1.0f)));
    // What a mask hides cannot be pressed.
    if (const auto* mask = child.GetComponent<RectMask>(); mask && mask->enabled() && !inside) continue;
    // Runs before the inside test, so a child sticking out of its unmasked parent can still be
    // hit.
    if (Graphic* g = HitInSubtree(child, frame, canvasPoint)) return g;
    if (!inside) continue;
    for (auto& c : child.components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && g->enabled()) return g;
  }
  return nullptr;
}

Graphic* UiInput::Raycast(glm::vec2 screenPoint) {
  Canvas::CollectRootsInDrawOrder(scene_, order_);
  Ray ray;
  if (screenRay_) ray = screenRay_(screenPoint);
  // Top-most first: the draw order backwards. World canvases lie under every screen canvas.
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const Canvas& canvas = **it;
    const GameObject& root = canvas.gameObject();
    if (!BlocksRaycasts(root)) continue;
    glm::vec2 p;
    // A world canvas needs its flag, a ray source and a ray that meets it; the last check also
    // fills p. The order matters, as ray holds a computed value only when screenRay_ is set.
    if (canvas.renderMode == RenderMode::ScreenSpace)
      p = canvas.ScreenToCanvas(screenPoint);
    else if (!canvas.receivesPointer || !screenRay_ || !canvas.WorldRayToCanvas(ray.origin, ray.direction, p))
      continue;
    RectFrame frame = canvas.rootFrame();
    if (Graphic* g = HitInSubtree(root, frame, p)) return g;
    // Column 2 of the matrix holds the translation, so this gives the local point when the root
    // frame has no rotation or scale. The root's own graphics come last because they are drawn
    // beneath its children.
    glm::vec2 local = p - glm::vec2(frame.toCanvas[2]);
    if (frame.rect.Contains(local))
      for (auto& c : root.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && g->enabled()) return g;
  }
  return nullptr;
}

void UiInput::CancelPress() {
  if (Selectable* s = pressed_.get()) s->SetPressed(false);
  pressed_.reset();
}

void UiInput::AddModal(Modal& modal) {
  std::erase_if(modals_, [&modal](const Ref<Modal>& m) { return !m || m.get() == &modal; });
  if (modals_.empty()) coveredAt_ = clock().realtimePrecise();
  modals_.emplace_back(&modal);
}

void UiInput::RemoveModal(const Modal& modal) {
  // Called as the modal hides (it no longer counts as shown): it was shown while it was listed.
  const bool listed = std::any_of(modals_.begin(), modals_.end(), [&modal](const Ref<Modal>& m) { return m.get() == &modal; });
  std::erase_if(modals_, [&modal](const Ref<Modal>& m) { return !m || m.get() == &modal; });
  // A modal shown and hidden again within one moment (a scene being built) covered nothing.
  const double now = clock().realtimePrecise();
  if (listed && !modalShown() && now > coveredAt_) uncoveredAt_ = now;
}

bool UiInput::modalShown() const {
  for (const Ref<Modal>& m : modals_)
    if (const Modal* modal = m.get(); modal && modal->isActiveAndEnabled()) return true;
  return false;
}

bool UiInput::MayPress(const Selectable& selectable) const {
  // A modal shown inside another (a page opened within an overlay) keeps its own pause too.
  bool anyShown = false;
  bool inside = false;
  for (const Ref<Modal>& m : modals_) {
    const Modal* modal = m.get();
    if (!modal || !modal->isActiveAndEnabled()) continue;
    anyShown = true;
    if (!selectable.transform().IsChildOf(modal->transform())) continue;
    if (!modal->armed()) return false;
    inside = true;
  }
  return inside || !anyShown;
}

UiInput& UiInput::Install(Scene& scene, const Pointer& pointer) {
  UiInput& input = scene.AddService(std::make_unique<UiInput>(scene));
  // The hook captures both objects by reference, so it reads the pointer's current state on each
  // run.
  scene.AddHook(Scene::Phase::Input, [&input, &pointer] { input.Dispatch(pointer.state()); });
  return input;
}

void UiInput::Dispatch(const PointerState& pointer) {
  Graphic* hit = Raycast(pointer.position);
  overBlocking_ = hit != nullptr;
  Selectable* under = SelectableOf(hit);

  if (pointer.down) {
    pressStartedOverUi_ = overBlocking_;
    pressStartedOn_ = hit;
    if (Selectable* old = pressed_.get()) old->SetPressed(false);
    const bool settling = !modalShown() && uncoveredAt_ >= 0.0 &&
                          clock().realtimePrecise() - uncoveredAt_ < kUncoveredSettleSeconds;
    pressed_ = under && under->IsInteractable() && MayPress(*under) && !settling ? under : nullptr;
  }
  Selectable* pressed = pressed_.get();
  if (pressed) pressed->SetPressed(under == pressed);
  if (pointer.up || (!pointer.held && !pointer.down)) {
    pressed_.reset();
    if (pressed) {
      pressed->SetPressed(false);
      if (pointer.up && under == pressed) pressed->Click();
    }
  }
}

}  // namespace engine
