// Station badges and cores on screen (see station_badge.h).
#include "game/stations/station_badge.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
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
  const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!canvas) return false;
  // As the renderer draws a world canvas: facing the camera at its anchor, one canvas unit
  // being the canvas's scale in world units at the anchor's distance.
  const glm::vec3 anchor = canvas->transform().position();
  const glm::vec3 middle = camera.WorldToScreenPoint(anchor);
  if (middle.z <= 0.0f) return false;
  const float perUnit = glm::length(glm::vec2(camera.WorldToScreenPoint(anchor + camera.Up())) - glm::vec2(middle)) *
                        std::fabs(canvas->transform().lossyScale().x);
  // The badge's rectangle from the canvas's bottom-left, moved to be about the canvas's pivot.
  const engine::Rect local = rect->canvasRect();
  const glm::vec2 pivot = -canvas->rootFrame().rect.min();
  out = {middle.x + (local.x - pivot.x) * perUnit, middle.y + (local.y - pivot.y) * perUnit, local.width * perUnit,
         local.height * perUnit};
  return true;
}

}  // namespace station_badges
