// The order bubbles as a player sees them: the layout's placement rules on small tables of boxes,
// then the busiest boards played by the bot on a 390 x 844 phone screen, every frame: no bubble
// covers another or the HUD, and the icons and the price are drawn at least 16 pixels tall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/world/camera_component.h"
#include "game/board/level.h"
#include "game/board/node_controller.h"
#include "game/features/bot/board_bot.h"
#include "game/runs/board_run.h"
#include "game/service/customer.h"
#include "game/service/order_bubble_layout.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_game.h"
#include "game/ui/ui_particle_effect.h"

namespace {

using Box = OrderBubbleLayout::Box;

engine::Rect Around(glm::vec2 centre, glm::vec2 size) { return {centre - size * 0.5f, size}; }

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float e = 0.01f;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
         inner.y + inner.height <= outer.y + outer.height + e;
}

TEST(OrderBubbleLayout, BoxesArePlacedApartInsideTheFreeAreaAndNearTheirHomes) {
  const engine::Rect area{0, 100, 390, 600};
  struct Case {
    const char* name;
    std::vector<Box> boxes;
  };
  std::vector<Box> longTable;  // eight guests side by side, their bubbles all wanting the same band
  for (int i = 0; i < 8; ++i) longTable.push_back({{60.0f + 38.0f * static_cast<float>(i), 660}, {90, 70}});
  const Case cases[] = {
      {"one bubble stays home", {{{200, 400}, {90, 70}}}},
      {"two on one spot", {{{200, 400}, {90, 70}}, {{200, 400}, {90, 70}}}},
      {"a bubble under the HUD band comes down", {{{50, 690}, {90, 70}}}},
      {"a long table", longTable},
  };
  for (const Case& c : cases) {
    const std::vector<glm::vec2> at = OrderBubbleLayout::Arrange(c.boxes, area);
    ASSERT_EQ(at.size(), c.boxes.size()) << c.name;
    for (size_t i = 0; i < at.size(); ++i) {
      const engine::Rect r = Around(at[i], c.boxes[i].size);
      EXPECT_TRUE(Inside(r, area)) << c.name << ": bubble " << i;
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(r, Around(at[j], c.boxes[j].size))) << c.name << ": " << i << " on " << j;
    }
    EXPECT_EQ(OrderBubbleLayout::Arrange(c.boxes, area), at) << c.name << ": the same boxes, the same places";
  }
  EXPECT_EQ(OrderBubbleLayout::Arrange({{{200, 400}, {90, 70}}}, area)[0], glm::vec2(200, 400));
}

// Pixels per world unit at a world point, on the camera's screen.
float PixelsPerWorldUnit(const engine::Camera& camera, glm::vec3 at) {
  return glm::length(glm::vec2(camera.WorldToScreenPoint(at + camera.Up())) - glm::vec2(camera.WorldToScreenPoint(at)));
}

// The HUD's widgets on screen (drawn ones; not the flying coins).
std::vector<engine::Rect> HudWidgets() {
  std::vector<engine::Rect> out;
  PanelGame* hud = MenuManager::PanelGame();
  if (!hud) return out;
  for (engine::Graphic* g : hud->gameObject().GetComponentsInChildren<engine::Graphic>()) {
    // Passing effects are not widgets: the coins flying to the counter, and a lost heart that
    // swells over the middle of the board as it breaks.
    bool coin = false, swelling = false;
    for (const engine::Transform* t = g->transform().parent(); t; t = t->parent())
      coin = coin || t->gameObject().GetComponent<UiParticleEffect>() != nullptr;
    for (const engine::Transform* t = &g->transform(); t; t = t->parent()) swelling = swelling || t->localScale().x > 1.05f;
    auto* rect = g->gameObject().GetComponent<engine::RectTransform>();
    if (coin || swelling || !rect || g->drawColor().a < 0.05f) continue;
    out.push_back(rect->screenRect());
  }
  return out;
}

// Plays like the bot and, before each frame, looks at every shown bubble.
class WatchingBot : public RunInput {
 public:
  void Feed(int64_t frame, float, engine::Scene& scene, engine::Pointer& pointer) override {
    bot.Tick(scene, pointer);
    Level* level = Level::current.get();
    if (!level || !level->mainCamera || frame < 2) return;
    const engine::Camera camera = level->mainCamera->ToCamera();
    std::vector<engine::Rect> bubbles;
    for (const auto& ref : level->customersAtTable) {
      const Customer* c = ref.get();
      if (!c || !c->canvas || !c->speechBubbleHolder || !c->speechBubbleHolder->activeInHierarchy()) continue;
      const glm::vec3 anchor = c->canvas->transform().position();
      const float perUnit = PixelsPerWorldUnit(camera, anchor) * std::fabs(c->canvas->transform().lossyScale().x);
      const glm::vec2 size = c->canvas->gameObject().GetComponent<engine::RectTransform>()->rect().size() * perUnit;
      bubbles.push_back(Around(glm::vec2(camera.WorldToScreenPoint(anchor)), size));
      for (const engine::Transform* icon : c->ingredientsGrid->transform().children())
        smallestIcon = std::min(smallestIcon, icon->gameObject().GetComponent<engine::RectTransform>()->rect().height * perUnit);
      smallestPrice = std::min(smallestPrice, c->priceText->fontSize * perUnit);
    }
    mostShown = std::max(mostShown, bubbles.size());
    const std::vector<engine::Rect> hud = HudWidgets();
    for (size_t i = 0; i < bubbles.size(); ++i) {
      for (size_t j = 0; j < i; ++j)
        if (Overlap(bubbles[i], bubbles[j])) {
          ++faults;
          if (first.empty()) {
            first = "two bubbles overlap at frame " + std::to_string(frame) + " of " + std::to_string(bubbles.size()) + ":";
            for (const auto& b : bubbles) first += " (" + std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.width) + "x" + std::to_string(b.height) + ")";
            const engine::Rect a = OrderBubbleLayout::FreeArea(scene);
            first += " area " + std::to_string(a.y) + ".." + std::to_string(a.y + a.height);
          }
        }
      for (const engine::Rect& w : hud)
        if (Overlap(bubbles[i], w)) ++faults, first = first.empty() ? "a bubble covers the HUD at frame " + std::to_string(frame) : first;
    }
  }
  BoardBot bot;
  size_t mostShown = 0;
  float smallestIcon = 1e9f, smallestPrice = 1e9f;
  int faults = 0;
  std::string first;
};

// Every station of every shipped board, seen on a 390 x 844 phone a moment after the board
// opens: on the screen, and clear of every HUD widget.
class StationWatch : public RunInput {
 public:
  void Feed(int64_t frame, float, engine::Scene&, engine::Pointer&) override {
    Level* level = Level::current.get();
    if (frame != 5 || !level || !level->mainCamera) return;
    const engine::Camera camera = level->mainCamera->ToCamera();
    const std::vector<engine::Rect> hud = HudWidgets();
    for (const auto& ref : level->nodes) {
      const NodeController* node = ref.get();
      if (!node) continue;
      const glm::vec3 at = node->transform().position();
      const float half = 0.6f * PixelsPerWorldUnit(camera, at);  // a station's footprint is about 1.2 units
      const engine::Rect box = Around(glm::vec2(camera.WorldToScreenPoint(at)), glm::vec2(2.0f * half));
      ++seen;
      const std::string name = node->gameObject().name;
      if (!Inside(box, {0, 0, 390, 844})) faults.push_back(name + " runs off the screen");
      for (const engine::Rect& w : hud)
        if (Overlap(box, w)) {
          faults.push_back(name + " lies under the HUD");
          break;
        }
    }
  }
  int seen = 0;
  std::vector<std::string> faults;
};

TEST(OrderBubbles, EveryStationOfEveryBoardIsOnAPhoneScreenClearOfTheHud) {
  std::ifstream in("content/Levels.json");
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json catalogue = nlohmann::json::parse(text.str());
  int boards = 0;
  for (const auto& level : catalogue["Levels"]) {
    for (const auto& name : level["subLevels"]) {
      const std::string board = name.get<std::string>();
      SCOPED_TRACE(board);
      engine::screen().SetSize({390, 844});
      engine::screen().SetSafeArea({0, 0, 390, 844});
      RunOptions options;
      options.board = board;
      options.step = 1.0f / 30.0f;
      options.maxSeconds = 0.5f;
      StationWatch watch;
      const RunReport report = PlayBoardRun(options, watch);
      engine::screen().Reset();
      ASSERT_NE(report.outcome, RunOutcome::Error) << report.error;
      EXPECT_GT(watch.seen, 0);
      for (const std::string& fault : watch.faults) ADD_FAILURE() << fault;
      ++boards;
    }
  }
  EXPECT_GE(boards, 80);
}

// The busiest boards: a week-one rush of six, three round tables full at once, and the rushes at
// two long tables (eight bubbles).
TEST(OrderBubbles, OnTheBusiestBoardNoneCoversAnotherOrTheHudAndAllStayLegibleOnAPhone) {
  for (const char* board : {"Day7_3", "Day21_2", "Day22_3", "Day30_1"}) {
    SCOPED_TRACE(board);
    engine::screen().SetSize({390, 844});
    engine::screen().SetSafeArea({0, 0, 390, 844});
    RunOptions options;
    options.board = board;
    options.speed = 2.0f;
    options.step = 1.0f / 30.0f;
    WatchingBot watch;
    const RunReport report = PlayBoardRun(options, watch);
    engine::screen().Reset();
    ASSERT_NE(report.outcome, RunOutcome::Error) << report.error;
    std::printf("%s %s\n", board, report.ResultLine().c_str());
    EXPECT_GE(watch.mostShown, 5u) << "the board never got busy";
    EXPECT_EQ(watch.faults, 0) << watch.first;
    EXPECT_GE(watch.smallestIcon, 16.0f) << "ingredient icons in pixels";
    EXPECT_GE(watch.smallestPrice, 16.0f) << "price text in pixels";
  }
}

}  // namespace
