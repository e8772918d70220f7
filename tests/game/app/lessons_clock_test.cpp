// The level clock meets the lessons and the board's end: it stands while a lesson holds the
// customers at the door, the board stands still under the time's-up card at any speed, a board
// whose last guest is served as the clock reaches zero is won, extra time after a time-out plays
// on, and content can bind the clock's and the board's time operations.
#include "tests/game/app/contact_fixture.h"

#include "engine/assets/data_errors.h"
#include "game/board/line.h"
#include "game/features/progress/day_map.h"
#include "game/flow/menu_calls.h"
#include "game/model/run_record.h"
#include "game/service/input_script.h"
#include "game/service/game_timer.h"
#include "game/tutorial/speech_bubble.h"
#include "engine/ui/screen.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_room.h"
#include "game/tutorial/tutorial_step.h"
#include "game/ui/menu_manager.h"
#include "game/ui/notification_ui.h"
#include "game/ui/panel_game.h"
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
  Open("Day4_2");  // timed, no lesson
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
  Open("Day4_2");
  timer->timer = 0.2f;
  level->completedCustomersCount = level->customerCount;  // the last dish just handed over
  Run(2.0f);                                              // the guest pays and stands up meanwhile
  EXPECT_FALSE(timer->ranOut());
  EXPECT_FALSE(Shown(MenuManager::PanelTimesUp()));
  level->CustomerLeftTable(nullptr);
  EXPECT_EQ(session().game()->lastResult, BoardResult::Won);
}

TEST_F(LessonsClockTest, ExtraTimeAfterATimeOutPlaysOn) {
  Open("Day4_2");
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
  Open("Day4_2");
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

namespace {

// Lines drawn before or during the first bubble, in any order: at every frame the lesson counts
// only the lines that are on the board, and the bubble shown asks for the next thing to do.
struct FirstBubbleCase {
  const char* name;
  const char* script;  // seconds of play on a 1080 x 1920 screen, the welcome card closed
};
void PrintTo(const FirstBubbleCase& c, std::ostream* out) { *out << c.name; }

class FirstBubbleLines : public ContactTest, public ::testing::WithParamInterface<FirstBubbleCase> {};

TEST_P(FirstBubbleLines, LeaveTheWordsTheHandAndTheBoardAgreeing) {
  engine::DataErrors errors;
  InputScript script = InputScript::Parse(GetParam().script, GetParam().name, errors);
  ASSERT_TRUE(errors.ok());
  Start();
  menu_calls::CloseWelcomeCard(scene());
  Level* level = session().level();
  TutorialHandler* handler = TutorialHandler::current.get();
  ASSERT_TRUE(level && handler);
  InputScriptPlayer player(std::move(script), SceneScreenPointResolver(scene()));
  ScriptClock clock;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    player.Advance(static_cast<float>(clock.Read()), pointer());
    Frames();
    if (!handler->gameObject().activeSelf()) break;
    int drags = 0, cuts = 0;
    for (int i = 0; i < level->currentTutorialNodeIndex; ++i)
      (level->tutorialNodes[static_cast<size_t>(i)].deleteLineIndex >= 0 ? cuts : drags) += 1;
    int onBoard = 0;
    for (const auto& line : level->connectedLines) onBoard += line && !line->gameObject().destroyed() ? 1 : 0;
    ASSERT_GE(onBoard, drags - cuts) << "frame " << frame << ": the lesson counts a line that is not on the board";
    const TutorialStep* step = handler->activeStep.get();
    if (step && step->WaitsForBoard() && step->bubble && step->bubble->gameObject().activeInHierarchy()) {
      ASSERT_EQ(step->boardPairIndex(), level->currentTutorialNodeIndex)
          << "frame " << frame << ": the bubble \"" << step->bubble->speech << "\" asks for what is done";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, FirstBubbleLines,
    ::testing::Values(
        FirstBubbleCase{"InLessonOrder", "at 0.3 drag \"Chef\" \"Tomato\" over 0.2\nat 0.7 drag \"Tomato\" \"Plate\" over 0.2\n"
                                         "at 1.2 tap 540 958\n"},
        FirstBubbleCase{"BackToFront", "at 0.3 drag \"Tomato\" \"Plate\" over 0.2\nat 0.7 drag \"Chef\" \"Tomato\" over 0.2\n"
                                       "at 1.1 drag \"Tomato\" \"Plate\" over 0.2\nat 1.6 tap 540 958\n"},
        FirstBubbleCase{"DrawnThenCut", "at 0.3 drag \"Chef\" \"Tomato\" over 0.2\nat 0.7 cut \"Chef\" \"Tomato\" over 0.2\n"
                                        "at 1.2 tap 540 958\n"},
        FirstBubbleCase{"DrawnCutAndDrawnAgain",
                        "at 0.3 drag \"Chef\" \"Tomato\" over 0.2\nat 0.7 drag \"Tomato\" \"Plate\" over 0.2\n"
                        "at 1.1 cut \"Chef\" \"Tomato\" over 0.2\nat 1.5 drag \"Chef\" \"Tomato\" over 0.2\nat 2.0 tap 540 958\n"},
        FirstBubbleCase{"TapThenDrawAtOnce", "at 0.3 tap 540 958\nat 0.32 drag \"Chef\" \"Tomato\" over 0.1\n"
                                             "at 0.45 drag \"Tomato\" \"Plate\" over 0.1\nat 0.6 cut \"Chef\" \"Tomato\" over 0.1\n"}),
    [](const ::testing::TestParamInfo<FirstBubbleCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

using LessonLayoutTest = ContactTest;

// The screen changes its shape under the first bubble (a window made wide, a tablet turned): the hand
// points at its target where it is drawn now, not at the floor where it was.
TEST_F(LessonLayoutTest, TheHandFollowsItsTargetWhenTheScreenChangesSize) {
  Start();
  menu_calls::CloseWelcomeCard(scene());
  Frames(2);
  TutorialHandler* handler = TutorialHandler::current.get();
  ASSERT_TRUE(handler && handler->hand);
  TutorialHand& hand = *handler->hand;
  auto* rect = hand.gameObject().GetComponent<engine::RectTransform>();
  ASSERT_TRUE(rect && hand.effector);
  const glm::vec2 before = rect->position();
  engine::screen().SetSize({1920.0f, 1080.0f});
  Frames(2);
  const glm::vec2 followed = rect->position();
  hand.PointEffector(hand.effector.get(), false, false);  // where it belongs on this screen
  const glm::vec2 belongs = rect->position();
  engine::screen().SetSize({1080.0f, 1920.0f});
  EXPECT_GT(glm::distance(before, belongs), 20.0f) << "the case does not move the target";
  EXPECT_LT(glm::distance(followed, belongs), 2.0f) << "the hand points at the floor";
}

}  // namespace

namespace {

using RefusalToastTest = ContactTest;

// A refused line says why, in a short toast on the HUD.
TEST_F(RefusalToastTest, ARefusedLineSaysWhy) {
  Start();
  ASSERT_TRUE(session().game()->PlayBoard("Day2_2"));  // no lesson: every drag is the player's own
  Frames(2);
  const auto resolve = SceneScreenPointResolver(scene());
  const auto cook = resolve("Chef A"), pan = resolve("Pan");
  ASSERT_TRUE(cook && pan);
  DragFromTo(*cook, *pan);
  const PanelGame* hud = MenuManager::PanelGame();
  ASSERT_TRUE(hud && hud->notification && hud->notification->notificationText);
  EXPECT_TRUE(hud->notification->gameObject().activeInHierarchy());
  EXPECT_EQ(hud->notification->notificationText->text, "A cook's line goes to an ingredient");
}

// A cut the lesson does not ask for yet says so, once a swipe.
TEST_F(RefusalToastTest, ACutTheLessonDoesNotAskForSaysWhy) {
  engine::DataErrors errors;
  InputScript script = InputScript::Parse("at 0.3 tap 540 958\nat 1.0 drag \"Chef\" \"Tomato\" over 0.3\n"
                                          "at 2.0 cut \"Chef\" \"Tomato\" over 0.3\n",
                                          "cut", errors);
  ASSERT_TRUE(errors.ok());
  Start();
  menu_calls::CloseWelcomeCard(scene());
  InputScriptPlayer player(std::move(script), SceneScreenPointResolver(scene()));
  ScriptClock clock;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    player.Advance(static_cast<float>(clock.Read()), pointer());
    Frames();
  }
  const PanelGame* hud = MenuManager::PanelGame();
  ASSERT_TRUE(hud && hud->notification && hud->notification->notificationText);
  EXPECT_EQ(hud->notification->notificationText->text, "The lesson asks for a line first: no cutting yet");
  ASSERT_EQ(session().level()->connectedLines.size(), 1u);
  EXPECT_TRUE(session().level()->connectedLines[0]) << "the lesson's line was cut";
}

}  // namespace

namespace {

using LessonMemoryTest = ContactTest;

// A lesson finished once is not forced on the player again: a restart or a new session starts
// the board without it, the day map plays it again, and a run recorded without it says so.
TEST_F(LessonMemoryTest, AFinishedLessonIsNotForcedAgain) {
  Start();
  menu_calls::CloseWelcomeCard(scene());
  Frames(2);
  ASSERT_TRUE(TutorialHandler::current);
  TutorialHandler::current->OnTutorialCompleted();  // the player went through it
  const auto lessonShows = [&] {
    const TutorialHandler* h = TutorialHandler::current.get();
    return h && h->gameObject().activeInHierarchy() && h->board() == session().level();
  };

  session().game()->RestartLevel();
  Frames(2);
  EXPECT_FALSE(lessonShows()) << "forced again at a restart";
  ASSERT_NE(session().level(), nullptr);
  EXPECT_EQ(session().level()->currentTutorialNodeIndex, static_cast<int>(session().level()->tutorialNodes.size()))
      << "the board still waits for the lesson's lines";
  EXPECT_EQ(Game::state, GameState::play);

  session_.reset();
  Start();
  Frames(2);
  EXPECT_FALSE(lessonShows()) << "forced again in a new session";

  DayMap* map = FeatureRegistry::Find<DayMap>();
  ASSERT_NE(map, nullptr);
  map->Open();
  Frames();
  const engine::RectTransform* tile = map->TileButton(0, 0);
  ASSERT_NE(tile, nullptr);
  const engine::Rect r = tile->screenRect();
  TapAt({r.x + r.width / 2, r.y + r.height / 2});
  Frames(2);
  EXPECT_TRUE(lessonShows()) << "the map's board plays its lesson again";

  RunRecord run;
  run.board = "Day1_1";
  run.lessonSkipped = true;
  RunRecord back;
  std::string error;
  ASSERT_TRUE(RunRecord::Parse(run.Write(), back, error)) << error;
  EXPECT_TRUE(back.lessonSkipped);
  run.lessonSkipped = false;
  EXPECT_EQ(run.Write().find("lesson"), std::string::npos) << "a run with its lesson writes what it always wrote";
}

}  // namespace

namespace {

using LessonTapTest = ContactTest;

// A result panel's button tapped twice fast: the first tap opens the next board, the second
// lands on its lesson's first bubble a moment after it showed. That bubble stays up to be read.
TEST_F(LessonTapTest, AFastSecondTapOnAResultPanelLeavesTheNextBoardsFirstBubbleUp) {
  struct Case {
    const char* what;
    void (*end)();
    const char* button;
    const char* firstStep;
  };
  const Case cases[] = {
      {"Retry on a lost Day1_1", [] { Game::Instance->GameFail(); }, "PanelFailed/Card/Retry", "Step Welcome"},
      {"Continue on a won Day1_1", [] { Game::Instance->GameWin(); }, "PanelCompleted/Card/Continue", "Step Knife"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session_.reset();
    store_.DeleteAll();
    Start();
    Run(0.8f);
    menu_calls::CloseWelcomeCard(scene());
    Run(0.5f);
    ASSERT_NE(session().level(), nullptr);
    c.end();
    Run(2.0f);  // the panel shows and takes presses
    const auto at = CentreOf(c.button);
    ASSERT_TRUE(at.has_value());
    TapAt(*at);
    // The second tap of a double tap, as a quick finger makes it.
    for (int frame = 0; frame < 30 && tutorial_room::ShownLessonStep().empty(); ++frame) Frames();
    ASSERT_EQ(tutorial_room::ShownLessonStep(), c.firstStep);
    TapAt(*at);
    Run(1.0f);
    EXPECT_EQ(tutorial_room::ShownLessonStep(), c.firstStep) << "the second tap passed the bubble unread";
  }
}

}  // namespace
