// Overlays keep the presses that land on them: the welcome card, the settings, the result panels,
// the time's-up card, the cookbook and the map each own every press on them, and nothing under
// them (the board, the lesson, the HUD's buttons) draws over them or reacts; a press that starts
// on a button and slides away does not press it.
#include "tests/game/app/contact_fixture.h"

#include <functional>

#include "game/flow/data_manager.h"
#include "game/flow/menu_calls.h"
#include "game/features/progress/day_map.h"
#include "game/service/game_timer.h"
#include "game/tutorial/speech_bubble.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_failed.h"
#include "game/ui/panel_game.h"
#include "game/ui/panel_settings.h"
#include "game/ui/panel_times_up.h"
#include "game/ui/ui_cook_book.h"
#include "game/ui/ui_cook_book_food.h"

namespace {

bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

// The first lesson of Day1_1 still waits on its first bubble ("Customers sit here...").
bool FirstBubbleShown() {
  const TutorialHandler* handler = TutorialHandler::current.get();
  return handler && !handler->steps.empty() && handler->activeStep.get() == handler->steps[0].get() &&
         handler->steps[0]->bubble && handler->steps[0]->bubble->gameObject().activeInHierarchy();
}

struct OverlayCase {
  const char* name;
  bool closeWelcome;                                // the lesson's first bubble is up, nothing over it
  std::function<void(class OverlaysTest&)> act;     // what the player does
  std::function<void(class OverlaysTest&)> expect;  // what must hold afterwards
};
void PrintTo(const OverlayCase& c, std::ostream* out) { *out << c.name; }

class OverlaysTest : public ContactTest, public ::testing::WithParamInterface<OverlayCase> {
 public:
  using ContactTest::CentreOf;
  using ContactTest::DragFromTo;
  using ContactTest::Frames;
  using ContactTest::Run;
  using ContactTest::Tap;
  using ContactTest::TapAt;
  using ContactTest::Widget;
  using ContactTest::scene;
  using ContactTest::session;
};

TEST_P(OverlaysTest, KeepTheirPresses) {
  Start();
  Run(0.8f);  // the welcome card's button unlocks
  if (GetParam().closeWelcome) {
    menu_calls::CloseWelcomeCard(scene());
    Run(0.5f);
  }
  GetParam().act(*this);
  GetParam().expect(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OverlaysTest,
    ::testing::Values(
        OverlayCase{"WelcomeCardsStart", false,
                    [](OverlaysTest& t) {
                      ASSERT_TRUE(t.Tap("WelcomeCard/Card/Start"));
                      t.Run(1.0f);
                    },
                    [](OverlaysTest& t) {
                      EXPECT_EQ(t.Widget("WelcomeCard/Card"), nullptr) << "the card closed";
                      EXPECT_TRUE(FirstBubbleShown()) << "the card's tap also went on with the lesson";
                    }},
        OverlayCase{"SettingsOpenAndClose", true,
                    [](OverlaysTest& t) {
                      ASSERT_TRUE(t.Tap("TopBar/Settings"));
                      t.Run(0.4f);
                      ASSERT_TRUE(Shown(MenuManager::PanelSettings()));
                      ASSERT_TRUE(t.Tap("PanelSettings/Card/Close"));
                      t.Run(0.5f);
                    },
                    [](OverlaysTest&) {
                      EXPECT_FALSE(Shown(MenuManager::PanelSettings()));
                      EXPECT_TRUE(FirstBubbleShown()) << "a press on the settings went on with the lesson";
                    }},
        OverlayCase{"MapButtonDuringALessonStep", true,
                    [](OverlaysTest& t) {
                      ASSERT_TRUE(t.Tap("Progress/MapButton"));
                      t.Run(0.4f);
                    },
                    [](OverlaysTest& t) {
                      ASSERT_TRUE(FeatureRegistry::Find<DayMap>());
                      EXPECT_TRUE(FeatureRegistry::Find<DayMap>()->isOpen());
                      FeatureRegistry::Find<DayMap>()->Close();
                      t.Run(0.4f);
                      EXPECT_TRUE(FirstBubbleShown()) << "the map button's press went on with the lesson";
                    }},
        OverlayCase{"MapButtonUnderTheSettings", true,
                    [](OverlaysTest& t) {
                      const auto map = t.CentreOf("Progress/MapButton");
                      ASSERT_TRUE(map);
                      ASSERT_TRUE(t.Tap("TopBar/Settings"));
                      t.Run(0.4f);
                      EXPECT_EQ(t.Widget("Progress/MapButton"), nullptr) << "drawn over the settings";
                      t.TapAt(*map);
                      t.Run(0.4f);
                    },
                    [](OverlaysTest&) {
                      EXPECT_FALSE(FeatureRegistry::Find<DayMap>() && FeatureRegistry::Find<DayMap>()->isOpen()) << "the map opened over the settings";
                      EXPECT_TRUE(Shown(MenuManager::PanelSettings()));
                    }},
        OverlayCase{"MapButtonUnderTheCookbook", true,
                    [](OverlaysTest& t) {
                      const auto map = t.CentreOf("Progress/MapButton");
                      ASSERT_TRUE(map);
                      ASSERT_TRUE(t.Tap("BottomBar/CookBookButton"));
                      t.Run(0.4f);
                      ASSERT_NE(t.Widget("PanelGame/CookBook"), nullptr);
                      EXPECT_EQ(t.Widget("Progress/MapButton"), nullptr) << "drawn over the cookbook";
                      t.TapAt(*map);
                      t.Run(0.4f);
                    },
                    [](OverlaysTest&) {
                      EXPECT_FALSE(FeatureRegistry::Find<DayMap>() && FeatureRegistry::Find<DayMap>()->isOpen()) << "the map opened over the cookbook";
                    }},
        OverlayCase{"MapButtonUnderTheTimesUpCard", true,
                    [](OverlaysTest& t) {
                      ASSERT_TRUE(t.session().game()->PlayBoard("Day4_2"));  // timed, no lesson
                      t.Run(1.0f);
                      const auto map = t.CentreOf("Progress/MapButton");
                      ASSERT_TRUE(map);
                      GameTimer* timer = t.scene().FindObjectOfType<GameTimer>(true);
                      ASSERT_NE(timer, nullptr);
                      timer->timer = 0.05f;  // the clock runs out a few frames on
                      for (int i = 0; i < 200 && !Shown(MenuManager::PanelTimesUp()); ++i) t.Frames();
                      ASSERT_TRUE(Shown(MenuManager::PanelTimesUp()));
                      // Checked on the frame the card first shows: that frame is drawn too.
                      EXPECT_EQ(t.Widget("Progress/MapButton"), nullptr) << "drawn over the time's-up card";
                      t.TapAt(*map);
                      t.Run(0.3f);
                      ASSERT_TRUE(Shown(MenuManager::PanelTimesUp()));
                    },
                    [](OverlaysTest&) {
                      EXPECT_FALSE(FeatureRegistry::Find<DayMap>() && FeatureRegistry::Find<DayMap>()->isOpen()) << "the map opened over the time's-up card";
                    }},
        OverlayCase{"ADragThatStartsOnRetry", true,
                    [](OverlaysTest& t) {
                      t.session().game()->GameFail();
                      t.Run(1.5f);
                      const auto retry = t.CentreOf("PanelFailed/Card/Retry");
                      ASSERT_TRUE(retry);
                      t.DragFromTo(*retry, *retry + glm::vec2(0.0f, 500.0f));
                      t.Run(0.5f);
                    },
                    [](OverlaysTest&) { EXPECT_TRUE(Shown(MenuManager::PanelFailed())) << "Retry pressed by a drag"; }},
        OverlayCase{"AStrayTapAsTheCompletePanelAppears", true,
                    [](OverlaysTest& t) {
                      t.session().game()->GameWin();
                      for (int i = 0; i < 200 && !Shown(MenuManager::PanelCompleted()); ++i) t.Frames();
                      ASSERT_TRUE(Shown(MenuManager::PanelCompleted()));
                      ASSERT_TRUE(t.Tap("PanelCompleted/Card/Continue"));
                      t.Run(0.3f);
                    },
                    [](OverlaysTest&) {
                      EXPECT_TRUE(Shown(MenuManager::PanelCompleted())) << "skipped before it could be read";
                    }}));

}  // namespace

namespace {

using CookbookContactTest = ContactTest;

bool CookbookOpen() {
  const PanelGame* hud = MenuManager::PanelGame();
  return hud && hud->cookBook && hud->cookBook->gameObject().activeInHierarchy();
}
bool NewMarkShown() {
  const PanelGame* hud = MenuManager::PanelGame();
  if (!hud || !hud->cookBook) return false;
  for (const auto& food : hud->cookBook->foods)
    if (food && food->newFoodImage && food->newFoodImage->gameObject().activeSelf()) return true;
  return false;
}

// From day 4 the cookbook opens by itself for a dish the player has never been shown, once: not
// at a restart, nor in a new session, nor on a board replayed from the map, and the dish it showed
// is no longer marked NEW.
TEST_F(CookbookContactTest, OpensByItselfOnlyForADishNewToThePlayer) {
  store_.SetInt("levelIndex", 3);
  store_.SetInt("uiLevelText", 8);
  store_.SetInt(DataManager::kFurthestBoardKey, 8);
  Start();
  Frames(3);
  ASSERT_EQ(session().game()->boardName, "Day4_1");
  EXPECT_TRUE(CookbookOpen()) << "the day's new dish";
  EXPECT_TRUE(NewMarkShown());
  ASSERT_TRUE(Tap("CookBook/Page/Close"));
  EXPECT_FALSE(CookbookOpen());

  session().game()->RestartLevel();
  Frames(3);
  EXPECT_FALSE(CookbookOpen()) << "opened again at a restart";
  EXPECT_FALSE(NewMarkShown()) << "a dish already shown is marked NEW";

  session_.reset();
  Start();
  Frames(3);
  EXPECT_FALSE(CookbookOpen()) << "opened again in a new session";

  ASSERT_TRUE(session().game()->PlayFromMap(2, 0));  // a replay of day 3
  Frames(3);
  EXPECT_FALSE(CookbookOpen()) << "opened on a replay";
}

}  // namespace

namespace {

using WelcomeCardSaveTest = ContactTest;

// The welcome card shows exactly when the save's day counter equals its level index, read from
// the save as it is at start (hand-made saves included).
TEST_F(WelcomeCardSaveTest, FollowsTheSaveItStartsOn) {
  struct Case {
    int levelIndex, uiLevelText;
    bool shown;
  };
  for (const Case c : {Case{0, 0, true}, Case{2, 2, true}, Case{2, 0, false}, Case{0, 3, false}}) {
    SCOPED_TRACE("levelIndex " + std::to_string(c.levelIndex) + ", uiLevelText " + std::to_string(c.uiLevelText));
    session_.reset();
    store_.DeleteAll();
    store_.SetInt("levelIndex", c.levelIndex);
    store_.SetInt("uiLevelText", c.uiLevelText);
    store_.SetInt(DataManager::kFurthestBoardKey, 9);
    Start();
    Frames(2);
    EXPECT_EQ(Widget("WelcomeCard/Card") != nullptr, c.shown);
  }
}

}  // namespace
