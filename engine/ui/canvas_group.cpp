// CanvasGroup readings, combined up the hierarchy.
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Calls visit(group) for every live group from the object up, until one ignores its parents
// or visit returns false.
template <class F>
void WalkGroups(const GameObject& object, F visit) {
  // The walk starts on the object itself, so a group on it counts as well as those above.
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (auto& c : t->gameObject().components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || !g->isActiveAndEnabled()) continue;
      if (!visit(*g)) return;
      // Only noted here, since the walk ends after this object's remaining components: the group
      // that ignores its parents still counts, and so do its siblings.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::VisitFields(FieldVisitor& v) {
  // The visitor gets the stored value, not the clamped one that alpha() returns.
  Visit(v, "alpha", alpha_);
  BRIGADE_FIELD(v, interactable);
  BRIGADE_FIELD(v, blocksRaycasts);
  BRIGADE_FIELD(v, ignoreParentGroups);
}

float CanvasGroup::alpha() const {
  return std::clamp(alpha_, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float a = 1.0f;
  WalkGroups(object, [&](const CanvasGroup& g) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Returning true keeps the walk going.
    a *= g.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
  bool on = true;
  // The assignment is also the return value, so the first group that is off sets the result and
  // ends the walk. With no groups it stays true.
  WalkGroups(object, [&](const CanvasGroup& g) { return on = g.interactable; });
  return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
  bool on = true;
  WalkGroups(object, [&](const CanvasGroup& g) { return on = g.blocksRaycasts; });
  return on;
}

}  // namespace engine
