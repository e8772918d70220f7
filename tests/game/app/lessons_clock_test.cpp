// The level clock meets the lessons and the board's end: it stands while a lesson holds the
// customers at the door, the board stands still under the time's-up card at any speed, a board
// whose last guest is served as the clock reaches zero is won, extra time after a time-out plays
// on, and content can bind the clock's and the board's time operations.
#include "tests/game/app/contact_fixture.h"

#include "game/flow/menu_calls.h"
#include "game/service/game_timer.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_failed.h"
#include "game/ui/panel_times_up.h"
#include "game/ui/ui_action.h"

namespace {

bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

class LessonsClockTest : public ContactTest {
 protected:
  // A fresh game moved to a board, the lesson (if any) left as it comes.
  void Open(const char* board) {
    Start();
    ASSERT_TRUE(session().game()->PlayBoard(board));
    Frames(2);
    timer = scene().FindObjectOfType<GameTimer>(true);
    ASSERT_NE(timer, nullptr);
    level = session().level();
    ASSERT_NE(level, nullptr);
  }
  GameTimer* timer = nullptr;
  Level* level = nullptr;
};

TEST_F(LessonsClockTest, TheClockStandsWhileTheLessonHoldsTheCustomersAtTheDoor) {
  Open("Day9_1");
  ASSERT_TRUE(TutorialHandler::current && TutorialHandler::current->HoldsTheBoard());
  const float limit = level->timeLimit;
  ASSERT_GT(limit, 0.0f);
  Run(60.0f);  // a careful reader takes a minute over the first bubble
  EXPECT_EQ(session().game()->lastResult, BoardResult::None) << "lost while reading the lesson";
  EXPECT_FLOAT_EQ(timer->timer, limit);
  TutorialHandler::current->OnTutorialCompleted();
  Run(1.0f);
  EXPECT_LT(timer->timer, limit) << "the clock starts once the lesson lets the board go";
}

TEST_F(LessonsClockTest, AtEightfoldSpeedTheBoardStandsUnderTheTimesUpCard) {
  Open("Day10_1");  // timed, no lesson
  engine::clock().SetTimeScale(8.0f);
  int heartsAtTimeUp = -1, lowest = level->currentHeartsCount;
  for (int i = 0; i < 60 * 60 && !Shown(MenuManager::PanelFailed()); ++i) {
    Frames();
    lowest = std::min(lowest, level->currentHeartsCount);
    if (heartsAtTimeUp < 0 && Shown(MenuManager::PanelTimesUp())) heartsAtTimeUp = level->currentHeartsCount;
  }
  ASSERT_TRUE(Shown(MenuManager::PanelFailed()));
  ASSERT_GE(heartsAtTimeUp, 0) << "no time's-up card";
  EXPECT_TRUE(timer->ranOut());
  EXPECT_EQ(level->currentHeartsCount, heartsAtTimeUp) << "hearts were lost under the card";
  EXPECT_GE(lowest, 0);
}

TEST_F(LessonsClockTest, TheLastGuestServedAsTheClockReachesZeroWinsTheBoard) {
  Open("Day10_1");
  timer->timer = 0.2f;
  level->completedCustomersCount = level->customerCount;  // the last dish just handed over
  Run(2.0f);                                              // the guest pays and stands up meanwhile
  EXPECT_FALSE(timer->ranOut());
  EXPECT_FALSE(Shown(MenuManager::PanelTimesUp()));
  level->CustomerLeftTable(nullptr);
  EXPECT_EQ(session().game()->lastResult, BoardResult::Won);
}

TEST_F(LessonsClockTest, ExtraTimeAfterATimeOutPlaysOn) {
  Open("Day10_1");
  timer->timer = 0.1f;
  for (int i = 0; i < 60 * 10 && !Shown(MenuManager::PanelFailed()); ++i) Frames();
  ASSERT_TRUE(Shown(MenuManager::PanelFailed()));
  ASSERT_EQ(session().game()->lastResult, BoardResult::Lost);
  timer->AddExtraTime(20.0f);
  Frames();
  EXPECT_FALSE(Shown(MenuManager::PanelFailed()));
  EXPECT_FALSE(Shown(MenuManager::PanelTimesUp()));
  EXPECT_EQ(session().game()->lastResult, BoardResult::None);
  EXPECT_EQ(Game::state, GameState::play);
  Run(1.0f);
  EXPECT_NEAR(timer->timer, 19.0f, 0.1f) << "the board stays frozen";
}

// Scene wiring binds the clock's and the board's time operations by name; a bad argument is
// reported and changes nothing.
TEST_F(LessonsClockTest, ContentBindsTheTimeOperations) {
  Open("Day10_1");
  engine::LogCapture log;
  struct Case {
    const char* action;
    const char* argument;
    bool timerTarget;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {"GameTimer.SetLevelTime", "30", true, [&] { return timer->levelTime == 30.0f; }},
      {"GameTimer.SetLevelTime", "soon", true, [&] { return timer->levelTime == 30.0f; }},
      {"GameTimer.SetTimerLocked", "true", true, [&] { return timer->timerLocked; }},
      {"GameTimer.SetTimerLocked", "maybe", true, [&] { return timer->timerLocked; }},
      {"GameTimer.SetTimerLocked", "false", true, [&] { return !timer->timerLocked; }},
      {"Level.PauseTime", "", false, [] { return Game::state == GameState::pause && engine::clock().timeScale() == 0.0f; }},
      {"Level.PlayTime", "", false, [] { return Game::state == GameState::play && engine::clock().timeScale() == 1.0f; }},
  };
  for (const Case& c : cases) {
    UiAction action;
    if (c.timerTarget) action.target = &timer->gameObject();
    action.action = c.action;
    action.argument = c.argument;
    EXPECT_TRUE(ui_actions::Has(c.action)) << c.action;
    action.Run();
    EXPECT_TRUE(c.holds()) << c.action << " " << c.argument;
  }
  EXPECT_TRUE(log.Contains("GameTimer.SetLevelTime: argument 'soon' is not a number of seconds", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("GameTimer.SetTimerLocked: argument 'maybe' is not true or false", engine::LogLevel::Warning));
}

}  // namespace
