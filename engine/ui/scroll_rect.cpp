// Scroll by drag: follows the pointer while the press that began on the view is held.
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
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

void ScrollRect::Update() {
  const auto* input = scene().GetService<UiInput>();
  const auto* pointer = scene().GetService<Pointer>();
  const bool held = input && pointer && input->pressedSelectable() == this && pointer->GetHeld();
  if (!held) {
    dragging_ = false;
    SetScrollOffset(scrollOffset());  // keeps the content inside when it shrinks
    return;
  }
  const glm::vec2 at = pointer->position();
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
