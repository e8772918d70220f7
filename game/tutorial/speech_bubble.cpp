// SpeechBubble (see speech_bubble.h).
#include "game/tutorial/speech_bubble.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/camera_component.h"
#include "game/board/level.h"
#include "game/board/node_controller.h"
#include "game/stations/station_badge.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_room.h"
#include "game/tutorial/tutorial_step.h"

namespace {

// Places a tutorial bubble near its target on screen and shows the matching decorations.
// SetPosition turns the target's world position into pixels, adds a shift chosen by anchor and
// direction, and lets Fit clamp the result and look for another place when stations would be
// covered. If Fit leaves the laid-out place, all decorations are hidden, so a later SetAnchor call
// would bring them back. Canvas lengths are multiplied by the canvas scale before they are
// combined with pixels.
void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool value) {
  for (const auto& o : objects)
    if (engine::GameObject* object = o.get()) object->SetActive(value);
}

}  // namespace

void SpeechBubble::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, speech);
  BRIGADE_FIELD(v, effector);
  BRIGADE_FIELD(v, anchor);
  BRIGADE_FIELD(v, direction);
  BRIGADE_FIELD(v, closeDirection);
  BRIGADE_FIELD(v, manualPosition);
  BRIGADE_FIELD(v, rect);
  BRIGADE_FIELD(v, offset);
  BRIGADE_FIELD(v, speech_text);
  BRIGADE_FIELD(v, holder);
  BRIGADE_FIELD(v, directionLeft);
  BRIGADE_FIELD(v, directonRight);
  BRIGADE_FIELD(v, anchorLeft);
  BRIGADE_FIELD(v, anchorCenter);
  BRIGADE_FIELD(v, anchorRight);
}

void SpeechBubble::Awake() {
  Rect();
  // An empty speech leaves the words already in the label.
  if (engine::Text* text = speech_text.get(); text && !speech.empty()) text->text = speech;
}

float SpeechBubble::HorizontalShift(Anchor anchor, Directon direction, float w) {
  const bool left = direction == Directon::left;
  // The right anchor mirrors the left one. For a width of 400, the left anchor gives 150 (left) or
  // 0 (right), and the right anchor gives 0 (left) or -150 (right).
  switch (anchor) {
    case Anchor::left: return left ? 0.5f * w - 50.0f : 0.5f * w - 200.0f;
    case Anchor::center: return left ? 75.0f : -75.0f;
    case Anchor::right: return left ? -(0.5f * w - 200.0f) : -(0.5f * w - 50.0f);
  }
  return 0.0f;
}

void SpeechBubble::SetPosition(engine::GameObject* _effector) {
  // A manual bubble returns before its effector is stored. A null target is stored but moves
  // nothing.
  if (manualPosition) return;
  effector = _effector;
  if (!_effector) return;
  engine::RectTransform* r = Rect();
  engine::CameraComponent* camera = engine::CameraComponent::main(scene());
  if (!r || !camera) return;
  const glm::vec3 screen = camera->WorldToScreenPoint(_effector->transform().position());
  // The shifts and offsets are canvas units (the 1080-wide layout); the screen point is pixels.
  const engine::Canvas* canvas = r->canvas();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  const glm::vec2 size = r->size();
  // Vertically the pivot rises by offset and height: with offset.y 20, height 100 and scale 2 it
  // lies 240 pixels above the target.
  const float shift = HorizontalShift(anchor, direction, size.x);
  // Screen rectangles are flat: the depth (z) of the placement has nothing to move.
  const glm::vec2 pivot = glm::vec2(screen.x, screen.y) + glm::vec2(shift, offset.y + size.y) * scale;
  bool laidOut = true;
  r->SetPosition(Fit(pivot, glm::vec2(screen.x, screen.y), scale, laidOut));
  if (!laidOut) DisableAll();
}

glm::vec2 SpeechBubble::Fit(glm::vec2 pivot, glm::vec2 target, float scale, bool& laidOut) {
  engine::RectTransform* r = Rect();
  const engine::Rect local = r->rect();  // canvas units around the pivot
  const glm::vec2 lo = local.min() * scale, hi = local.max() * scale;
  engine::Rect room = tutorial_room::FreeScreenRect();
  const float margin = kScreenMargin * scale;
  room = {room.x + margin, room.y + margin, std::max(0.0f, room.width - 2 * margin),
          std::max(0.0f, room.height - 2 * margin)};
  const std::vector<glm::vec2> stations = tutorial_room::StationScreenPoints(scene());
  const float clearance = kStationClearance * scale;
  // The stations' badges that show (their power, their stock) and the stations' cores, to be
  // left in view as well.
  std::vector<engine::Rect> badges;
  const Level* level = Level::current.get();
  const engine::CameraComponent* eye = level && level->mainCamera ? level->mainCamera.get() : engine::CameraComponent::main(scene());
  if (level && eye) {
    const engine::Camera camera = eye->ToCamera();
    engine::Rect shown;
    for (const StationBadge* badge : level->gameObject().GetComponentsInChildren<StationBadge>())
      if (station_badges::ShownRect(*badge, camera, shown)) badges.push_back(shown);
    // And every station's core, by the rule the order bubbles keep to.
    for (const NodeController* node : level->gameObject().GetComponentsInChildren<NodeController>(false))
      badges.push_back(station_badges::CoreRect(camera, node->transform().position()));
  }

  auto clamp = [&](glm::vec2 p) {
    p.x = std::clamp(p.x, room.x - lo.x, std::max(room.x - lo.x, room.x + room.width - hi.x));
    p.y = std::clamp(p.y, room.y - lo.y, std::max(room.y - lo.y, room.y + room.height - hi.y));
    return p;
  };
  auto hiddenOf = [&](const std::vector<glm::vec2>& points, glm::vec2 p) {
    int count = 0;
    for (const glm::vec2 s : points) {
      const glm::vec2 nearest = glm::clamp(s, p + lo, p + hi);
      if (glm::dot(nearest - s, nearest - s) < clearance * clearance) ++count;
    }
    return count;
  };
  auto hidden = [&](glm::vec2 p) {
    int count = hiddenOf(stations, p);
    const glm::vec2 a = p + lo, b = p + hi;
    for (const engine::Rect& r : badges)
      if (a.x < r.x + r.width && r.x < b.x && a.y < r.y + r.height && r.y < b.y) ++count;
    return count;
  };
  // Laid out above the target; else below it; else beside it, to the right or to the left; else
  // further up or down, half a bubble at a time (past a station stacked over the target).
  const float gap = offset.y * scale;
  const float below = target.y - gap - hi.y;
  const float right = target.x + clearance - lo.x, left = target.x - clearance - hi.x;
  const float middle = target.y - 0.5f * (lo.y + hi.y);
  const float step = 0.5f * (hi.y - lo.y);
  glm::vec2 best = clamp(pivot);
  int bestHidden = hidden(best);
  laidOut = true;
  auto consider = [&](glm::vec2 place) {
    if (bestHidden == 0) return;
    const glm::vec2 p = clamp(place);
    if (const int h = hidden(p); h < bestHidden) {
      best = p;
      bestHidden = h;
      laidOut = false;
    }
  };
  consider({pivot.x, below});
  consider({right, middle});
  consider({left, middle});
  for (int k = 1; step > 0.0f && k <= kSlideSteps && bestHidden > 0; ++k) {
    consider({pivot.x, pivot.y + k * step});
    consider({pivot.x, below - k * step});
  }
  // A step that asks for a line: a near place that also leaves the way of that line in view is
  // better, so that the player sees where the drag goes (if there is none, the way is covered).
  const std::vector<glm::vec2> path = AskedLineScreenPoints();
  if (bestHidden == 0 && hiddenOf(path, best) > 0) {
    for (const glm::vec2 place : {glm::vec2(pivot.x, below), glm::vec2(right, middle), glm::vec2(left, middle)}) {
      const glm::vec2 p = clamp(place);
      if (hidden(p) == 0 && hiddenOf(path, p) == 0) {
        best = p;
        laidOut = false;
        break;
      }
    }
  }
  // Pushed off its place by the screen's edge or the HUD: the tails no longer point at it.
  if (laidOut && glm::dot(best - pivot, best - pivot) > 1.0f && best.y < pivot.y) laidOut = false;
  return best;
}

std::vector<glm::vec2> SpeechBubble::AskedLineScreenPoints() {
  std::vector<glm::vec2> points;
  const TutorialStep* step = gameObject().GetComponent<TutorialStep>();
  const Level* level = Level::current.get();
  const engine::CameraComponent* camera = level && level->mainCamera ? level->mainCamera.get() : engine::CameraComponent::main(scene());
  if (!step || !level || !camera || step->boardPairIndex() < 0 ||
      step->boardPairIndex() >= static_cast<int>(level->tutorialNodes.size()))
    return points;
  const TutorialNodePair& pair = level->tutorialNodes[static_cast<size_t>(step->boardPairIndex())];
  const NodeController* from = pair.startNode.get();
  const NodeController* to = pair.endNode.get();
  if (!from || !to) return points;
  const glm::vec3 a = camera->WorldToScreenPoint(from->transform().position());
  const glm::vec3 b = camera->WorldToScreenPoint(to->transform().position());
  // The ends are left out: a line from x 100 to x 500 gives 200, 300 and 400.
  for (const float t : {0.25f, 0.5f, 0.75f}) points.push_back(glm::mix(glm::vec2(a), glm::vec2(b), t));
  return points;
}

void SpeechBubble::SetAnchor() {
  DisableAll();
  if (closeDirection) return;
  switch (anchor) {
    case Anchor::left: SetAllActive(anchorLeft, true); break;
    case Anchor::center: SetAllActive(anchorCenter, true); break;
    case Anchor::right: SetAllActive(anchorRight, true); break;
  }
  // The opposite side is switched off after the anchor's group is switched on, so an object in
  // both lists ends up hidden. The direction lists themselves are not switched on here.
  if (direction == Directon::left)
    SetAllActive(directonRight, false);
  else
    SetAllActive(directionLeft, false);
}

void SpeechBubble::DisableAll() {
  engine::GameObject* h = holder.get();
  if (!h) return;
  for (engine::Transform* child : h->transform().children()) child->gameObject().SetActive(false);
}

engine::RectTransform* SpeechBubble::Rect() {
  if (!rect) rect = gameObject().GetComponent<engine::RectTransform>();
  return rect.get();
}
