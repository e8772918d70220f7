// Station badges and cores on screen (see station_badge.h).
#include "game/stations/station_badge.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace station_badges {
namespace {

// Whether anything under object draws: an enabled graphic that is not clear (a text with words).
bool Draws(const engine::GameObject& object) {
  if (!object.activeSelf()) return false;
  if (const auto* g = object.GetComponent<engine::Graphic>(); g && g->enabled() && g->drawColor().a >= 0.05f) {
    const auto* text = dynamic_cast<const engine::Text*>(g);
    if (!text || !text->text.empty()) return true;
  }
  for (const engine::Transform* child : object.transform().children())
    if (Draws(child->gameObject())) return true;
  return false;
}

}  // namespace

engine::Rect CoreRect(const engine::Camera& camera, const glm::vec3& at) {
  const glm::vec3 centre = at + glm::vec3(0.0f, kCoreHeight, 0.0f);
  const glm::vec2 middle(camera.WorldToScreenPoint(centre));
  const float perUnit = glm::length(glm::vec2(camera.WorldToScreenPoint(centre + camera.Up())) - middle);
  const float half = kCoreHalfSize * perUnit;
  return {middle.x - half, middle.y - half, 2.0f * half, 2.0f * half};
}

bool ShownRect(const StationBadge& badge, const engine::Camera& camera, engine::Rect& out) {
  const engine::GameObject& object = badge.gameObject();
  if (!object.activeInHierarchy() || !Draws(object)) return false;
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) return false;
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const glm::vec3& corner : rect->WorldCorners()) {
    const glm::vec3 p = camera.WorldToScreenPoint(corner);
    if (p.z <= 0.0f) return false;
    lo = glm::min(lo, glm::vec2(p));
    hi = glm::max(hi, glm::vec2(p));
  }
  out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return true;
}

}  // namespace station_badges
