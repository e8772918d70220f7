// BoardEditor (see board_editor.h): the finger on the plan (pick, drag to move, snapped to the
// grid) and on the palette (a tap places near the middle, a drag to the plan places there).
#include <algorithm>
#include <cmath>

#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/features/editor/board_editor.h"
#include "game/ui/widget_factory.h"

namespace {
// How far from an element's centre a press still takes it, world units.
constexpr float kPickRadius = 0.8f;
// A press that moves less than this (screen pixels) before its release is a tap.
constexpr float kTapSlop = 12.0f;
// Elements closer than this to a new one's square leave it for the next square out.
constexpr float kFreeDistance = 1.5f;
}  // namespace

// Keeps a centre half a unit inside the view before snapping, so x ends within -4 to 4 and z
// within -5 to 6.5. A finger at x 4.4 gives 4.0.
glm::vec2 BoardEditor::ClampToView(glm::vec2 p) {
  return editor::BoardDraft::Snap({std::clamp(p.x, kViewMinX + 0.5f, kViewMaxX - 0.5f),
                                   std::clamp(p.y, kViewMinZ + 0.5f, kViewMaxZ - 0.5f)});
}

// Turns the pointer's place in the plan's screen rectangle into a fraction, then stretches that
// over the view: the middle of the plan is board (0, 0.75). The result is neither snapped nor
// clamped, and a point off the plan gives nothing, which callers read as "not on the plan".
std::optional<glm::vec2> BoardEditor::BoardPointAt(glm::vec2 screenPoint) const {
  if (!plan_ || !plan_->ContainsScreenPoint(screenPoint)) return std::nullopt;
  const engine::Rect r = plan_->screenRect();
  // A plan without size would make the division below divide by zero.
  if (r.width <= 0 || r.height <= 0) return std::nullopt;
  const glm::vec2 f = (screenPoint - r.min()) / glm::vec2(r.width, r.height);
  return glm::vec2(kViewMinX + f.x * (kViewMaxX - kViewMinX), kViewMinZ + f.y * (kViewMaxZ - kViewMinZ));
}

// The inverse of BoardPointAt, but without its bounds check: a board point outside the view gives
// a pixel outside the plan.
std::optional<glm::vec2> BoardEditor::ScreenPointOfBoard(glm::vec2 boardPoint) const {
  if (!isOpen() || !plan_) return std::nullopt;
  const engine::Rect r = plan_->screenRect();
  const glm::vec2 f{(boardPoint.x - kViewMinX) / (kViewMaxX - kViewMinX), (boardPoint.y - kViewMinZ) / (kViewMaxZ - kViewMinZ)};
  return r.min() + f * glm::vec2(r.width, r.height);
}

const engine::RectTransform* BoardEditor::ControlRect(const std::string& control) const {
  const engine::RectTransform* rect = nullptr;
  // The editor's own controls come first; only the two entry names are looked up in the scene,
  // since those buttons belong to other screens.
  if (const auto it = controls_.find(control); it != controls_.end()) rect = it->second.get();
  else if (control == "Editor" || control == "OpenEditor")
    if (engine::GameObject* entry = scene().Find(control)) rect = entry->GetComponent<engine::RectTransform>();
  return rect && rect->gameObject().activeInHierarchy() ? rect : nullptr;
}

std::optional<glm::vec2> BoardEditor::ScreenPointOf(const std::string& control) const {
  const engine::RectTransform* rect = ControlRect(control);
  if (!rect) return std::nullopt;
  const engine::Rect r = rect->screenRect();
  return r.min() + glm::vec2(r.width, r.height) * 0.5f;
}

// Returns 0 when nothing is in reach, which callers take as "no element". The nearest centre wins,
// and on an exact tie the earlier element in the draft stays.
int BoardEditor::ElementAt(glm::vec2 p) const {
  int best = 0;
  float bestDistance = kPickRadius;
  for (const editor::DraftElement& e : draft_.elements()) {
    const float d = glm::length(e.position - p);
    if (d < bestDistance) {
      bestDistance = d;
      best = e.id;
    }
  }
  return best;
}

// Searches square rings around the clamped start, ring 0 being the start itself. On the half-unit
// grid the view is 23 steps deep, so 24 rings reach all of it from any start. If no square is free
// the start is returned, so the result may still be occupied.
glm::vec2 BoardEditor::FreeSquareNear(glm::vec2 p, int exceptId) const {
  const auto free = [&](glm::vec2 q) {
    return std::none_of(draft_.elements().begin(), draft_.elements().end(), [&](const editor::DraftElement& e) {
      return e.id != exceptId && glm::length(e.position - q) < kFreeDistance;
    });
  };
  const glm::vec2 start = ClampToView(p);
  // Rings of squares outward from the point, nearest first within each ring.
  for (int ring = 0; ring < 24; ++ring) {
    std::optional<glm::vec2> best;
    for (int dx = -ring; dx <= ring; ++dx)
      for (int dz = -ring; dz <= ring; ++dz) {
        // Squares inside the ring were tried in earlier passes; only its border is new.
        if (std::max(std::abs(dx), std::abs(dz)) != ring) continue;
        const glm::vec2 q = start + glm::vec2(static_cast<float>(dx), static_cast<float>(dz)) * editor::BoardDraft::kGrid;
        // A square that clamping would change lies outside the allowed view.
        if (ClampToView(q) != q || !free(q)) continue;
        if (!best || glm::length(q - start) < glm::length(*best - start)) best = q;
      }
    if (best) return *best;
  }
  return start;
}

// Press records what was touched, Move only shifts widgets, and Release makes the edit, so the
// draft keeps its old position during a drag.
void BoardEditor::HandlePointer() {
  const engine::Pointer* pointer = scene().GetService<engine::Pointer>();
  if (!pointer || (boardsPage_ && boardsPage_->activeSelf())) return;
  for (const engine::Pointer::Event& e : pointer->lastEvents()) {
    const std::optional<glm::vec2> onPlan = BoardPointAt(e.position);
    switch (e.kind) {
      case engine::Pointer::EventKind::Press: {
        pressedAt_ = e.position;
        dragMoved_ = false;
        pressedEntry_ = -1;
        pressedOnPlan_ = onPlan.has_value();
        dragging_ = onPlan ? ElementAt(*onPlan) : 0;
        if (dragging_ != 0) {
          dragFrom_ = draft_.Find(dragging_)->position;
          Select(dragging_);
        }
        for (size_t i = 0; i < items_.size(); ++i)
          if (items_[i] && items_[i]->ContainsScreenPoint(e.position)) pressedEntry_ = static_cast<int>(i);
        break;
      }
      case engine::Pointer::EventKind::Move: {
        // Once set, this holds until the release: a finger that wanders off and comes back is
        // still dragging, not tapping.
        if (glm::length(e.position - pressedAt_) > kTapSlop) dragMoved_ = true;
        // Off the plan the marker waits at its last square.
        if (dragging_ != 0 && dragMoved_ && onPlan) {
          dragFrom_ = ClampToView(*onPlan);
          if (auto it = markers_.find(dragging_); it != markers_.end() && it->second)
            it->second->anchoredPosition = PlanPoint(dragFrom_);
          if (selectionRing_) widgets::RectOf(selectionRing_->gameObject()).anchoredPosition = PlanPoint(dragFrom_);
        }
        if (pressedEntry_ >= 0 && dragMoved_ && dragShadow_) {
          dragShadow_->gameObject().SetActive(onPlan.has_value());
          if (onPlan) widgets::RectOf(dragShadow_->gameObject()).anchoredPosition = PlanPoint(ClampToView(*onPlan));
        }
        break;
      }
      case engine::Pointer::EventKind::Release: {
        // The release may lie further away than the last move reported, so the distance is tested
        // again.
        if (glm::length(e.position - pressedAt_) > kTapSlop) dragMoved_ = true;
        if (dragging_ != 0) {
          const int id = dragging_;
          // Cleared before the refresh below, because RefreshMarkers draws a dragged element at
          // dragFrom_ instead of its draft position.
          dragging_ = 0;
          const editor::DraftElement* moved = draft_.Find(id);
          // Dropped on another element: the nearest free square instead.
          const glm::vec2 to = onPlan ? FreeSquareNear(*onPlan, id) : glm::vec2(0.0f);
          // A tap, a drop off the plan or a return to the same square changes nothing; the refresh
          // then puts the marker back where the draft has it.
          if (dragMoved_ && onPlan && moved && to != moved->position) {
            draft_.Move(id, to);
            Changed();
          } else {
            RefreshMarkers();
          }
        } else if (pressedEntry_ >= 0) {
          const auto entry = static_cast<size_t>(pressedEntry_);
          pressedEntry_ = -1;
          // A drag released off the plan places nothing, and a tap counts only if it ends on the
          // item it began on.
          if (dragMoved_ && onPlan) PlaceEntryAt(group_, entry, FreeSquareNear(*onPlan));
          else if (!dragMoved_ && entry < items_.size() && items_[entry] && items_[entry]->ContainsScreenPoint(e.position))
            PlaceEntry(group_, entry);
          if (dragShadow_) dragShadow_->gameObject().SetActive(false);
        } else if (pressedOnPlan_ && onPlan && !dragMoved_) {
          Select(0);  // a tap on the bare floor lets go of the picked element
        }
        pressedOnPlan_ = false;
        dragMoved_ = false;
        break;
      }
    }
  }
}
