// Keeps the seated customers' order bubbles readable: each frame it places every shown bubble as
// near its customer's head as it can while no two bubbles overlap on screen and none lies over
// the HUD's bands at the top and bottom of the screen (the counters, hearts and buttons). The
// board carries one (added when its customers are spawned). Works in screen pixels through the
// board's camera and moves each bubble's world canvas to the place found; the guests who sat
// first keep their places when others sit down.
// Relies on Level::current, Customer and the HUD (MenuManager::PanelGame).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/block_pool.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/rect.h"

namespace engine {
class Transform;
}
class StationBadge;

class OrderBubbleLayout : public engine::Component {
 public:
  BRIGADE_COMPONENT(OrderBubbleLayout)

  // Room kept between two bubbles and between a bubble and the HUD, screen pixels.
  static constexpr float kGapPixels = 4.0f;

  // A bubble to place: its size and the centre it would have above its customer (pixels).
  struct Box {
    glm::vec2 home{0.0f};
    glm::vec2 size{0.0f};
  };
  // Where the boxes go (centres, pixels, in the order given): one by one, each at the free place
  // nearest its home inside `area` (the screen between the HUD's bands) that covers neither an
  // earlier box nor any of `keepClear` (the stations' cores and badges), so a later box never
  // moves an earlier one. With no such place near enough, a box may cover what it should keep
  // clear, and with no room left at all, another box. Deterministic.
  [[nodiscard]] static std::vector<glm::vec2> Arrange(const std::vector<Box>& boxes, const engine::Rect& area,
                                                      const std::vector<engine::Rect>& keepClear = {});
  // The same into out, with candidates as scratch (both keep their capacity: no allocation once warm).
  static void Arrange(const std::vector<Box>& boxes, const engine::Rect& area, const std::vector<engine::Rect>& keepClear,
                      std::vector<glm::vec2>& out, std::vector<glm::vec2>& candidates);
  // How far from its home a box looks for a place clear of stations, in its own sizes.
  static constexpr float kClearSearchReach = 3.0f;

  // The part of the screen the bubbles may use: below the lowest HUD widget of the top band and
  // above the highest of the bottom band (pixels). The whole screen without a HUD.
  [[nodiscard]] static engine::Rect FreeArea(engine::Scene& scene);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // Each bubble canvas's resting place over its customer, in the customer's local space, taken
  // when the layout first sees it, and the frame it was last seen.
  struct Home {
    glm::vec3 local{0.0f};
    int64_t seen = 0;
  };
  // Nodes from the block pool: a customer sitting down in a steady frame takes a freed one.
  std::map<std::uint64_t, Home, std::less<>, engine::block_pool::Allocator<std::pair<const std::uint64_t, Home>>> homes_;
  int64_t frame_ = 0;
  // Scratch kept between frames, so that a steady frame allocates nothing.
  std::vector<engine::Transform*> canvases_;
  std::vector<float> depths_;
  std::vector<Box> boxes_;
  std::vector<engine::Rect> keepClear_;
  // The badges of the board's stations, found again when the board's station count changes.
  std::vector<engine::Ref<StationBadge>> badges_;
  size_t badgesForNodes_ = static_cast<size_t>(-1);
  std::vector<glm::vec2> places_, candidates_;
  // The boxes and area that places_ was arranged for: a frame that asks the same again (guests
  // sitting still under a still camera) keeps the places instead of searching again.
  std::vector<Box> arrangedBoxes_;
  engine::Rect arrangedArea_{};
  int arrangedCovered_ = 0;  // what of keepClear_ those places covered when they were found
  bool arranged_ = false;
};
