// Order bubbles placed apart: screen boxes set down one by one where they are free, inside the
// area the HUD leaves.
#include "game/service/order_bubble_layout.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/world/camera_component.h"
#include "game/board/level.h"
#include "game/board/node_controller.h"
#include "game/stations/station_badge.h"
#include "game/service/customer.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_game.h"
#include "game/ui/ui_particle_effect.h"

namespace {

constexpr float kScanPixels = 8.0f;  // step of the search for a free spot when the area is crowded

uint64_t Key(engine::ObjectId id) { return (static_cast<uint64_t>(id.generation) << 32) | id.index; }

// Moves a centre so that a box of this size lies inside area (centred when it cannot).
glm::vec2 Inside(glm::vec2 centre, glm::vec2 size, const engine::Rect& area) {
  for (int axis = 0; axis < 2; ++axis) {
    const float lo = area.min()[axis] + size[axis] * 0.5f, hi = area.max()[axis] - size[axis] * 0.5f;
    centre[axis] = lo <= hi ? std::clamp(centre[axis], lo, hi) : (area.min()[axis] + area.max()[axis]) * 0.5f;
  }
  return centre;
}

// Whether a graphic is one of the HUD's own widgets that the bubbles must leave free: drawn, and
// not a page over the whole screen (flying coins are left out by the walk).
bool IsHudWidget(const engine::Graphic& graphic, const engine::Rect& r, glm::vec2 screen) {
  // The size first: it is at hand, while the colour walks up through the canvas groups.
  if (r.width <= 0 || r.height <= 0 || !(r.width * r.height <= screen.x * screen.y * 0.4f)) return false;
  return !(graphic.drawColor().a < 0.05f);
}

// Exactly equal (a NaN never is, so it is arranged again).
bool SameRect(const engine::Rect& a, const engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// How many times a placed box covers one of the rectangles to keep clear.
int CoveredCount(const std::vector<glm::vec2>& places, const std::vector<OrderBubbleLayout::Box>& boxes,
                 const std::vector<engine::Rect>& keepClear) {
  int count = 0;
  for (size_t i = 0; i < places.size() && i < boxes.size(); ++i) {
    const glm::vec2 lo = places[i] - boxes[i].size * 0.5f, hi = places[i] + boxes[i].size * 0.5f;
    for (const engine::Rect& r : keepClear)
      if (lo.x < r.x + r.width && r.x < hi.x && lo.y < r.y + r.height && r.y < hi.y) ++count;
  }
  return count;
}

bool SameBoxes(const std::vector<OrderBubbleLayout::Box>& a, const std::vector<OrderBubbleLayout::Box>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].home != b[i].home || a[i].size != b[i].size) return false;
  return true;
}

}  // namespace

std::vector<glm::vec2> OrderBubbleLayout::Arrange(const std::vector<Box>& boxes, const engine::Rect& area,
                                                  const std::vector<engine::Rect>& keepClear) {
  std::vector<glm::vec2> out, candidates;
  Arrange(boxes, area, keepClear, out, candidates);
  return out;
}

void OrderBubbleLayout::Arrange(const std::vector<Box>& boxes, const engine::Rect& area,
                                const std::vector<engine::Rect>& keepClear, std::vector<glm::vec2>& at,
                                std::vector<glm::vec2>& candidates) {
  // Greedy, in the order given (the order the guests sat down): each box takes the free place
  // nearest its home among its home and the places beside, above and below the boxes already
  // placed and the stations to keep clear, so a bubble that appears never moves the ones before it.
  at.clear();
  const auto clearOfBoxes = [&](glm::vec2 centre, glm::vec2 size) {
    for (size_t j = 0; j < at.size(); ++j) {
      const glm::vec2 reach = (size + boxes[j].size) * 0.5f + glm::vec2(kGapPixels);
      const glm::vec2 d = glm::abs(centre - at[j]);
      if (d.x < reach.x - 1e-3f && d.y < reach.y - 1e-3f) return false;
    }
    return true;
  };
  const auto clearOfStations = [&](glm::vec2 centre, glm::vec2 size) {
    const glm::vec2 lo = centre - size * 0.5f, hi = centre + size * 0.5f;
    for (const engine::Rect& r : keepClear)
      if (lo.x < r.x + r.width && r.x < hi.x && lo.y < r.y + r.height && r.y < hi.y) return false;
    return true;
  };
  for (const Box& box : boxes) {
    candidates.clear();
    candidates.push_back(box.home);
    for (size_t j = 0; j < at.size(); ++j) {
      const glm::vec2 reach = (box.size + boxes[j].size) * 0.5f + glm::vec2(kGapPixels);
      for (const float y : {box.home.y, at[j].y}) {
        candidates.push_back({at[j].x + reach.x, y});
        candidates.push_back({at[j].x - reach.x, y});
      }
      for (const float x : {box.home.x, at[j].x}) {
        candidates.push_back({x, at[j].y - reach.y});
        candidates.push_back({x, at[j].y + reach.y});
      }
    }
    const glm::vec2 half = box.size * 0.5f + glm::vec2(kGapPixels);
    const glm::vec2 reach = box.size * kClearSearchReach;
    for (const engine::Rect& r : keepClear) {
      if (std::fabs(r.x + r.width * 0.5f - box.home.x) > reach.x || std::fabs(r.y + r.height * 0.5f - box.home.y) > reach.y)
        continue;
      candidates.push_back({r.x - half.x, box.home.y});
      candidates.push_back({r.x + r.width + half.x, box.home.y});
      candidates.push_back({box.home.x, r.y - half.y});
      candidates.push_back({box.home.x, r.y + r.height + half.y});
    }
    bool placed = false;
    glm::vec2 best{0.0f};
    float bestDistance = 0.0f;
    const auto consider = [&](glm::vec2 c, bool keepStationsClear) {
      c = Inside(c, box.size, area);
      if (!clearOfBoxes(c, box.size) || (keepStationsClear && !clearOfStations(c, box.size))) return;
      const float distance = glm::length(c - box.home);
      if (!placed || distance < bestDistance - 1e-4f) {
        placed = true;
        best = c;
        bestDistance = distance;
      }
    };
    for (const glm::vec2 c : candidates) consider(c, true);
    // Near home, any spot clear of the stations, row by row from the top.
    if (!placed && !keepClear.empty()) {
      const engine::Rect near{box.home - reach, reach * 2.0f};
      for (float y = near.y; y <= near.y + near.height; y += kScanPixels)
        for (float x = near.x; x <= near.x + near.width; x += kScanPixels) consider({x, y}, true);
      // Farther off: the nearest spot of the whole area that is clear.
      if (!placed)
        for (float y = area.y; y <= area.y + area.height; y += kScanPixels)
          for (float x = area.x; x <= area.x + area.width; x += kScanPixels) consider({x, y}, true);
    }
    // Crowded: the nearest place that covers no other bubble, then any free spot of the area.
    if (!placed)
      for (const glm::vec2 c : candidates) consider(c, false);
    for (float y = area.y + area.height; !placed && y >= area.y; y -= kScanPixels)
      for (float x = area.x; x <= area.x + area.width; x += kScanPixels) consider({x, y}, false);
    at.push_back(placed ? best : Inside(box.home, box.size, area));  // no room left: it has to overlap
  }
}

namespace {

// The outermost canvas over object (itself included), whose scale turns canvas units to pixels.
const engine::Canvas* OutermostCanvas(const engine::GameObject& object) {
  const engine::Canvas* found = nullptr;
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (const auto* c = t->gameObject().GetComponent<engine::Canvas>()) found = c;
  return found;
}

// Lowers top and raises bottom to the HUD widgets of the top and bottom bands below object.
// Lays the tree out on the way down (parentFrame is FrameOf the object's parent, outermost the
// canvas above it), so each widget's rectangle costs one step instead of a walk from the root.
void GatherBands(const engine::GameObject& object, const engine::RectFrame& parentFrame,
                 const engine::Canvas* outermost, glm::vec2 screen, float& top, float& bottom) {
  if (!object.activeSelf() || object.destroyed() || object.GetComponent<UiParticleEffect>()) return;
  if (!outermost) outermost = object.GetComponent<engine::Canvas>();
  const auto* graphic = object.GetComponent<engine::Graphic>();
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (graphic && graphic->enabled() && rect) {
    const engine::Rect r = rect->ScreenRectUnder(parentFrame, engine::ScreenPixelsPerUnit(outermost));
    if (IsHudWidget(*graphic, r, screen)) {
      const float middle = r.y + r.height * 0.5f;
      if (middle > screen.y * 0.6f) top = std::min(top, r.y);
      if (middle < screen.y * 0.4f) bottom = std::max(bottom, r.y + r.height);
    }
  }
  if (object.transform().children().empty()) return;
  const engine::RectFrame frame = engine::FrameUnder(object, parentFrame);
  for (const engine::Transform* child : object.transform().children())
    GatherBands(child->gameObject(), frame, outermost, screen, top, bottom);
}

}  // namespace

engine::Rect OrderBubbleLayout::FreeArea(engine::Scene& scene) {
  (void)scene;
  const glm::vec2 screen = engine::screen().size();
  float top = screen.y, bottom = 0.0f;
  if (PanelGame* hud = MenuManager::PanelGame(); hud && hud->gameObject().activeInHierarchy()) {
    const engine::GameObject& root = hud->gameObject();
    const engine::Transform* parent = root.transform().parent();
    GatherBands(root, parent ? engine::FrameOf(parent->gameObject()) : engine::RectFrame{},
                parent ? OutermostCanvas(parent->gameObject()) : nullptr, screen, top, bottom);
  }
  top -= kGapPixels;
  bottom += kGapPixels;
  return {0.0f, bottom, screen.x, std::max(0.0f, top - bottom)};
}

void OrderBubbleLayout::Awake() {
  // Room for a busy floor's bubbles now, so a new high of seated customers in a later frame
  // finds its scratch ready.
  constexpr size_t kRoom = 64;
  canvases_.reserve(kRoom);
  depths_.reserve(kRoom);
  boxes_.reserve(kRoom);
  places_.reserve(kRoom);
  arrangedBoxes_.reserve(kRoom);
  candidates_.reserve(kRoom * 8);
  keepClear_.reserve(kRoom);
}

void OrderBubbleLayout::LateUpdate() {
  ++frame_;
  Level* level = gameObject().GetComponent<Level>();
  engine::CameraComponent* cameraComponent = level ? level->mainCamera.get() : nullptr;
  if (!cameraComponent) return;
  const engine::Camera camera = cameraComponent->ToCamera();

  canvases_.clear();
  depths_.clear();
  boxes_.clear();
  for (const auto& ref : level->customersAtTable) {
    Customer* customer = ref.get();
    if (!customer || !customer->canvas) continue;
    engine::Transform& canvas = customer->canvas->transform();
    Home& home = homes_.try_emplace(Key(customer->gameObject().id()), Home{canvas.localPosition(), 0}).first->second;
    home.seen = frame_;
    if (!customer->speechBubbleHolder || !customer->speechBubbleHolder->activeInHierarchy()) {
      canvas.SetLocalPosition(home.local);  // a hidden bubble waits over its customer
      continue;
    }
    const glm::vec3 world = customer->transform().TransformPoint(home.local);
    const glm::vec3 onScreen = camera.WorldToScreenPoint(world);
    if (onScreen.z <= 0.0f) continue;
    // Pixels per world unit at the bubble's depth, and the bubble's size on screen.
    const float pixelsPerWorldUnit =
        glm::length(glm::vec2(camera.WorldToScreenPoint(world + camera.Up())) - glm::vec2(onScreen));
    auto* rect = customer->canvas->gameObject().GetComponent<engine::RectTransform>();
    const glm::vec2 units = rect ? rect->rect().size() : glm::vec2(0.0f);
    const float worldPerUnit = std::fabs(canvas.lossyScale().x);
    boxes_.push_back({glm::vec2(onScreen), units * worldPerUnit * pixelsPerWorldUnit});
    canvases_.push_back(&canvas);
    depths_.push_back(onScreen.z);
  }
  for (auto it = homes_.begin(); it != homes_.end();) it = it->second.seen == frame_ ? std::next(it) : homes_.erase(it);
  if (boxes_.empty()) return;

  // What the bubbles keep clear of: every station's core and every badge that shows.
  if (badgesForNodes_ != level->nodes.size()) {
    badgesForNodes_ = level->nodes.size();
    badges_.clear();
    for (StationBadge* badge : level->gameObject().GetComponentsInChildren<StationBadge>(true)) badges_.emplace_back(badge);
    keepClear_.reserve(level->nodes.size() + badges_.size());
  }
  keepClear_.clear();
  for (const auto& ref : level->nodes)
    if (const NodeController* node = ref.get()) keepClear_.push_back(station_badges::CoreRect(camera, node->transform().position()));
  engine::Rect shown;
  for (const auto& ref : badges_)
    if (const StationBadge* badge = ref.get(); badge && station_badges::ShownRect(*badge, camera, shown)) keepClear_.push_back(shown);

  const engine::Rect area = FreeArea(scene());
  // Badges breathe with their stations (a cook arriving, a pick): the places stand while they
  // cover no more of what is shown now than they did when they were found.
  if (!arranged_ || !SameBoxes(boxes_, arrangedBoxes_) || !SameRect(area, arrangedArea_) ||
      CoveredCount(places_, boxes_, keepClear_) > arrangedCovered_) {
    Arrange(boxes_, area, keepClear_, places_, candidates_);
    arrangedBoxes_ = boxes_;  // keeps its room: no allocation once warm
    arrangedArea_ = area;
    arrangedCovered_ = CoveredCount(places_, boxes_, keepClear_);
    arranged_ = true;
  }
  for (size_t i = 0; i < canvases_.size(); ++i)
    canvases_[i]->SetPosition(camera.ScreenToWorldPoint(glm::vec3(places_[i], depths_[i])));
}
