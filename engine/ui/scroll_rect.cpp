// Scroll by drag: follows the pointer while the press that began on the view is held.
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_input.h"

namespace engine {

float ScrollRect::overflow() const {
  const auto* view = gameObject().GetComponent<RectTransform>();
  if (!view || !content) return 0.0f;
  return std::max(0.0f, content->rect().height - view->rect().height);
}

float ScrollRect::scrollOffset() const { return content ? std::clamp(content->anchoredPosition.y, 0.0f, overflow()) : 0.0f; }

void ScrollRect::SetScrollOffset(float offset) {
  if (content) content->anchoredPosition.y = std::clamp(offset, 0.0f, overflow());
}

bool ScrollRect::PressIsInside() const {
  const auto* input = scene().GetService<UiInput>();
  if (!input) return false;
  if (input->pressedSelectable() == this) return true;
  const Graphic* on = input->pressStartedOn();
  return on && on->transform().IsChildOf(transform()) && input->MayPress(*this);
}

void ScrollRect::Update() {
  auto* input = scene().GetService<UiInput>();
  const auto* pointer = scene().GetService<Pointer>();
  const auto* view = gameObject().GetComponent<RectTransform>();
  if (pointer && view && pointer->state().wheel != 0.0f && view->ContainsScreenPoint(pointer->state().wheelPosition) &&
      (!input || input->MayPress(*this)))
    SetScrollOffset(scrollOffset() - pointer->state().wheel * kWheelStep);
  if (pointer && pointer->GetDown()) {
    pressedAt_ = pointer->position();
    slid_ = false;
  }
  const bool held = input && pointer && pointer->GetHeld() && PressIsInside();
  if (!held) {
    dragging_ = false;
    slid_ = false;
    SetScrollOffset(scrollOffset());  // keeps the content inside when it shrinks
    return;
  }
  const glm::vec2 at = pointer->position();
  if (input->pressedSelectable() != this && !slid_) {
    // A press on a button inside stays the button's until it slides farther than a tap would.
    const float slop = kDragSlop * screen().dpi() / 160.0f;
    if (glm::distance(at, pressedAt_) < slop) return;
    slid_ = true;
    input->CancelPress();
    lastPointer_ = at;
    dragging_ = true;
    return;
  }
  if (dragging_) {
    const auto* view = gameObject().GetComponent<RectTransform>();
    const Canvas* canvas = view ? view->canvas() : nullptr;
    const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
    // Screen y grows upward; dragging up moves the content up, so its offset from the top grows.
    SetScrollOffset(scrollOffset() + (at.y - lastPointer_.y) / std::max(pixelsPerUnit, 1e-6f));
  }
  dragging_ = true;
  lastPointer_ = at;
}

void ScrollRect::OnDisable() {
  Selectable::OnDisable();
  dragging_ = false;
}

}  // namespace engine
