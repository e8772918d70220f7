// The day map at first contact: its buttons answer every press (the map stands the game's clock,
// so their press animation runs in real time), and its list scrolls when a drag starts on a tile
// and under the mouse wheel, without the drag also playing the tile.
#include "tests/game/app/contact_fixture.h"

#include "engine/ui/screen.h"
#include "engine/ui/scroll_rect.h"
#include "game/features/progress/day_map.h"
#include "tests/game/day_three_save.h"

namespace {

class DayMapContactTest : public ContactTest {
 protected:
  void OpenMap() {
    SaveOnDayThree(store_);
    Start();
    Frames(5);
    map = FeatureRegistry::Find<DayMap>();
    ASSERT_NE(map, nullptr);
    for (int i = 0; i < 600 && !Widget("Progress/MapButton"); ++i) Frames();
    ASSERT_TRUE(Tap("Progress/MapButton"));
    ASSERT_TRUE(map->isOpen());
    ASSERT_TRUE(map->scroll);
  }
  DayMap* map = nullptr;
};

TEST_F(DayMapContactTest, ItsButtonsAnswerEveryPress) {
  OpenMap();
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(Tap("Page/StatsTab"));
    Run(0.3f);
    EXPECT_TRUE(map->statisticsShown()) << "round " << round << ": the tab stayed locked";
    ASSERT_TRUE(Tap("Page/DaysTab"));
    Run(0.3f);
    EXPECT_FALSE(map->statisticsShown()) << "round " << round;
  }
  ASSERT_TRUE(Tap("Page/Close"));
  EXPECT_FALSE(map->isOpen());
}

TEST_F(DayMapContactTest, ADragThatStartsOnATileScrollsTheListAndPlaysNothing) {
  OpenMap();
  map->ScrollToDay(0);
  Frames();
  const std::string board = session().game()->boardName;
  const engine::RectTransform* tile = map->TileButton(0, 0);
  ASSERT_NE(tile, nullptr);
  map->ScrollToDay(0);
  Frames();
  const engine::Rect r = tile->screenRect();
  const glm::vec2 from(r.x + r.width / 2, r.y + r.height / 2);
  const float before = map->scroll->scrollOffset();
  DragFromTo(from, from + glm::vec2(0.0f, 400.0f));
  EXPECT_GT(map->scroll->scrollOffset(), before + 100.0f) << "the list did not follow the finger";
  EXPECT_TRUE(map->isOpen()) << "the drag played the tile";
  EXPECT_EQ(session().game()->boardName, board);
}

TEST_F(DayMapContactTest, TheMouseWheelScrollsTheList) {
  OpenMap();
  map->ScrollToDay(0);
  Frames();
  const auto over = CentreOf("Page/Days");
  ASSERT_TRUE(over);
  const float top = map->scroll->scrollOffset();
  pointer().Wheel(*over, -3.0f);  // three notches toward the user: further down the list
  Frames();
  EXPECT_NEAR(map->scroll->scrollOffset(), top + 3.0f * engine::ScrollRect::kWheelStep, 1.0f);
  pointer().Wheel(*over, 1.0f);
  Frames();
  EXPECT_NEAR(map->scroll->scrollOffset(), top + 2.0f * engine::ScrollRect::kWheelStep, 1.0f);
}

}  // namespace

namespace {

// On a phone with a notch the map's dim reaches the screen's edges, the notch bands included,
// while its page keeps inside the safe area; on a 390-point-wide phone its bottom buttons lie
// side by side without overlapping.
TEST_F(DayMapContactTest, TheDimCoversTheNotchBandsAndTheButtonsFitANarrowPhone) {
  engine::screen().SetSize({1170.0f, 2532.0f});
  engine::screen().SetSafeArea({0.0f, 102.0f, 1170.0f, 2532.0f - 102.0f - 141.0f});
  OpenMap();
  Frames();
  engine::GameObject* dim = Widget("DayMap/MapDim");
  ASSERT_NE(dim, nullptr) << "no dim behind the safe area";
  const engine::Rect covered = dim->GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_LE(covered.y, 0.5f);
  EXPECT_GE(covered.y + covered.height, 2531.5f) << "the notch band stays bright";
  std::vector<engine::Rect> buttons;
  for (const char* name : {"Page/Daily", "Page/Close", "Page/Editor"})
    if (engine::GameObject* o = Widget(name)) buttons.push_back(o->GetComponent<engine::RectTransform>()->screenRect());
  ASSERT_GE(buttons.size(), 2u);
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const engine::Rect& a = buttons[i];
      const engine::Rect& b = buttons[j];
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << "buttons " << i << " and " << j << " overlap";
    }
  engine::screen().SetSize({1080.0f, 1920.0f});
}

}  // namespace
