// The first board of the first day played headless with the shipped input script, as a new game
// opens it: the welcome card is closed, the tutorial walks the player through drawing cook ->
// tomatoes -> plate and cutting a line, then the board is played to its win.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/assets/asset_database.h"
#include "engine/assets/data_errors.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "engine/world/camera_component.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/feedback/analytics_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/flow/menu_calls.h"
#include "game/service/input_script.h"
#include "game/tutorial/register.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"
#include "game/ui/panel_blocker_welcome.h"
#include "game/util/register.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Plays the first board without a window: a GameSession steps the game, a script player turns
// timed commands into pointer input, and the tests watch the tutorial step, the count of finished
// pairs and the level's counters. The first test follows the shipped script and checks each stage
// of the lesson; the second runs scripts that act early, miss or wait, and asks only that the
// lesson ends cleanly and the board is won. Content roots, services and the report path are
// global, so SetUp sets them before a session is built.
class FirstBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TemplateLibrary::Get().SetContentRoot("content");
    engine::AssetDatabase::Get().SetContentRoot("content");
    GameServices::Get().ResetToHeadless();
    // Sends the analytics report of these runs to a file in the test's temporary directory.
    Tarvo::AnalyticsManager::SetReportPath(::testing::TempDir() + "brigade_tutorial_analytics.jsonl");
    RegisterTutorialComponents();
    RegisterUtilComponents();
  }
  void TearDown() override {
    engine::TemplateLibrary::Get().SetContentRoot("content");
    engine::AssetDatabase::Get().SetContentRoot("content");
    Tarvo::AnalyticsManager::SetReportPath("");
  }
};

// Plays the session with the script on the script clock until done() or maxSeconds of it pass.
struct ScriptedPlay {
  // A reference, so the session must outlive this object. Session and player come first because
  // the tests fill the struct by position and leave the clock and the hook at their defaults.
  GameSession& session;
  InputScriptPlayer player;
  ScriptClock clock;
  std::function<void()> everyFrame;

  // maxSeconds is a point on the script clock, not a length: a call with 1.8 after one that ran to
  // 1.0 has 0.8 s left. Running out of time returns without a failure, so callers check the
  // condition again afterwards. A condition that already holds costs no frame.
  void RunUntil(const std::function<bool()>& done, double maxSeconds) {
    while (!done()) {
      const double now = clock.Read();
      if (now >= maxSeconds) return;
      // Looked up on each turn, so the input goes to the pointer of the scene the session has at
      // that moment.
      auto* pointer = session.scene().GetService<engine::Pointer>();
      // Input goes in before the step, so the frame sees it; the hook after the step sees that
      // frame's result.
      player.Advance(static_cast<float>(now), *pointer);
      session.Step();
      if (everyFrame) everyFrame();
    }
  }
};

TEST_F(FirstBoardTest, TheScriptFollowsTheTutorialAndWinsTheBoard) {
  // Created before the session, so the completion message checked near the end is caught.
  engine::LogCapture log;
  engine::DataErrors errors;
  InputScript script = InputScript::Load("content/scripts/Day1_1_tutorial.txt", errors);
  // Without commands every wait below would only run into its limit, so the test stops here.
  ASSERT_FALSE(script.commands.empty());

  GameSession session(nullptr, 7);
  ScriptedPlay play{session, InputScriptPlayer(std::move(script), SceneScreenPointResolver(session.scene()))};
  // The tutorial handler, its steps and the level's pairs are read only after this first frame.
  session.Step();
  ASSERT_TRUE(TutorialHandler::current);
  TutorialHandler& handler = *TutorialHandler::current;
  ASSERT_EQ(handler.steps.size(), 5u);
  Level* level = session.level();
  ASSERT_NE(level, nullptr);
  // The three pairs are two lines to draw and one to cut. currentTutorialNodeIndex counts the
  // finished ones, so 3 means none is left; it runs separately from the five steps, which also
  // include the welcome tap.
  ASSERT_EQ(level->tutorialNodes.size(), 3u);
  EXPECT_EQ(handler.activeStep.get(), handler.steps[0].get());
  // Taken while the card is still up and compared during the lesson, to show that game time moves
  // on although the customers are held at the door.
  const float boardTime = engine::clock().time();

  // A new game opens on the welcome card, which holds the game until its button is pressed.
  PanelBlockerWelcome* card = session.scene().FindObjectOfType<PanelBlockerWelcome>();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->entered);
  play.RunUntil([&] { return !card->entered; }, 1.0);
  EXPECT_FALSE(card->entered) << "the card's button let the game go";

  // Each expected drag or cut moves the tutorial on by one step.
  play.RunUntil([&] { return handler.activeStep == handler.steps[1]; }, 1.8);
  EXPECT_EQ(handler.activeStep.get(), handler.steps[1].get()) << "the welcome tap";
  play.RunUntil([&] { return level->currentTutorialNodeIndex == 1; }, 2.8);
  EXPECT_EQ(level->currentTutorialNodeIndex, 1) << "cook to tomatoes";
  play.RunUntil([&] { return level->currentTutorialNodeIndex == 2; }, 3.8);
  EXPECT_EQ(level->currentTutorialNodeIndex, 2) << "tomatoes to plate";
  // Both waits end at 3.8, so the change of step has only the time that the second drag left over.
  play.RunUntil([&] { return handler.activeStep == handler.steps[3]; }, 3.8);
  EXPECT_EQ(handler.activeStep.get(), handler.steps[3].get());
  play.RunUntil([&] { return level->currentTutorialNodeIndex == 3; }, 4.8);
  EXPECT_EQ(level->currentTutorialNodeIndex, 3) << "the cut";
  // The cut line keeps its slot as an empty reference, so the size stays 2 and the second line is
  // still found at index 1.
  ASSERT_EQ(level->connectedLines.size(), 2u);
  EXPECT_FALSE(level->connectedLines[0]) << "the first line was cut";
  EXPECT_TRUE(level->connectedLines[1]);
  EXPECT_TRUE(level->customersAtTable.empty()) << "the customers wait at the door while the lesson is shown";
  EXPECT_GT(engine::clock().time(), boardTime) << "the kitchen itself runs";
  // The handler switches its own object off at the end of the lesson; the tests use that as the
  // sign that it is over.
  play.RunUntil([&] { return !handler.gameObject().activeSelf(); }, 5.3);
  EXPECT_FALSE(handler.gameObject().activeSelf());
  EXPECT_TRUE(log.Contains("Tutorial Completed", engine::LogLevel::Info));
  EXPECT_EQ(Game::state, GameState::play);
  EXPECT_FALSE(session.game()->isTutorialActive);

  // The kitchen runs on until every customer is served.
  play.RunUntil([&] { return level->completedCustomersCount >= level->customerCount; }, 120.0);
  EXPECT_TRUE(play.player.finished());
  EXPECT_EQ(level->completedCustomersCount, level->customerCount) << "by game time " << engine::clock().time();
}

// Whatever order the player taps, misses and drags in, the lesson reaches its end, nothing is
// served or lost while it is shown, and the board can still be won afterwards. Times are seconds
// of play on a 1080 x 1920 screen; "tap 540 958" is the floor between the stations.
struct LessonCase {
  // Names the script in parse errors and becomes the test's suffix, so it must be unique and made
  // of letters, digits or underscores, as GoogleTest requires.
  const char* name;
  // Script text in the same command language as the shipped file, one command per line.
  const char* script;
};

// Failure messages name the case, not its bytes.
void PrintTo(const LessonCase& c, std::ostream* out) { *out << c.name; }

// Takes the set-up from the first base and GetParam from the second.
class FirstBoardLesson : public FirstBoardTest, public ::testing::WithParamInterface<LessonCase> {};

TEST_P(FirstBoardLesson, ReachesItsEndAndTheBoardCanStillBeWon) {
  engine::DataErrors errors;
  InputScript script = InputScript::Parse(GetParam().script, GetParam().name, errors);
  // Stops on a script that does not parse, which would otherwise look like a lesson that got
  // stuck.
  ASSERT_TRUE(errors.ok());
  GameSession session(nullptr, 7);
  session.Step();
  menu_calls::CloseWelcomeCard(session.scene());  // the lessons begin once the welcome card is closed
  ASSERT_TRUE(TutorialHandler::current);
  TutorialHandler& handler = *TutorialHandler::current;
  Level* level = session.level();
  ASSERT_NE(level, nullptr);
  // The starting number, against which losses during the lesson are measured.
  const int hearts = level->currentHeartsCount;
  ScriptedPlay play{session, InputScriptPlayer(std::move(script), SceneScreenPointResolver(session.scene()))};
  int servedDuringLesson = 0, heartsLostDuringLesson = 0;
  // Runs after each frame and stops recording once the lesson is over, so customers served later
  // do not count. The maximum keeps the worst moment: if hearts went from 3 to 2 and back to 3,
  // the recorded loss would still be 1.
  play.everyFrame = [&] {
    if (!handler.gameObject().activeSelf()) return;
    servedDuringLesson = std::max(servedDuringLesson, level->completedCustomersCount);
    heartsLostDuringLesson = std::max(heartsLostDuringLesson, hearts - level->currentHeartsCount);
  };

  // The longest scripts give their last command at 64.5 s, which leaves ample time for the lesson
  // to end.
  play.RunUntil([&] { return !handler.gameObject().activeSelf(); }, 150.0);
  ASSERT_FALSE(handler.gameObject().activeSelf()) << "the lesson stopped at step "
                                                   << (handler.activeStep ? handler.activeStep->gameObject().name : "?")
                                                   << ", pair " << level->currentTutorialNodeIndex;
  EXPECT_EQ(level->currentTutorialNodeIndex, 3);
  EXPECT_EQ(servedDuringLesson, 0) << "served while the lesson was shown";
  EXPECT_EQ(heartsLostDuringLesson, 0) << "a heart lost while the lesson was shown";
  // The board must still be undecided here, or the wait below would end at once on a result
  // reached during the lesson.
  EXPECT_EQ(session.game()->lastResult, BoardResult::None);

  // The limit counts from the start of the script, so about 150 s remain even if the lesson used
  // all of its own time.
  play.RunUntil([&] { return session.game()->lastResult != BoardResult::None; }, 300.0);
  EXPECT_EQ(session.game()->lastResult, BoardResult::Won)
      << level->completedCustomersCount << "/" << level->customerCount << " served, hearts " << level->currentHeartsCount;
}

// A drag from a station to itself over 0.05 s stands for a tap on it. MissedDrags draws to tables,
// drags over bare floor and cuts the wrong line before the right one. DragsDuringAStepsDelay
// starts its first drag 0.02 s after the tap, and LinesAheadOfTheBubble leaves the tap out. The
// last two leave long gaps, up to 60 s at the start and from 2.4 s to 63 s before the cut. Each
// script ends by drawing "Chef" to "Tomato" again, because the lesson's cut removes the line that
// brings cooks to the tomatoes.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FirstBoardLesson,
    ::testing::Values(
        LessonCase{"TapsOnStationsFirst",
                   "at 0.3 drag \"Chef\" \"Chef\" over 0.05\n"
                   "at 0.6 drag \"Tomato\" \"Tomato\" over 0.05\n"
                   "at 0.9 drag \"Plate\" \"Plate\" over 0.05\n"
                   "at 1.2 drag \"Chef\" \"Chef\" over 0.05\n"
                   "at 1.5 drag \"Chef\" \"Tomato\" over 0.4\n"
                   "at 2.5 drag \"Tomato\" \"Plate\" over 0.4\n"
                   "at 3.5 cut \"Chef\" \"Tomato\" over 0.4\n"
                   "at 4.5 tap 540 958\n"
                   "at 5.0 drag \"Chef\" \"Tomato\" over 0.4\n"},
        LessonCase{"MissedDrags",
                   "at 0.5 tap 540 958\n"
                   "at 1.0 drag \"Chef\" \"Table 1\" over 0.3\n"
                   "at 1.5 drag \"Tomato\" \"Plate\" over 0.3\n"
                   "at 2.0 press 540 958\n"
                   "at 2.3 release 700 1200\n"
                   "at 2.5 drag \"Chef\" \"Tomato\" over 0.3\n"
                   "at 3.0 drag \"Tomato\" \"Table 2\" over 0.3\n"
                   "at 3.5 drag \"Tomato\" \"Plate\" over 0.3\n"
                   "at 4.0 cut \"Tomato\" \"Plate\" over 0.3\n"
                   "at 4.5 cut \"Chef\" \"Tomato\" over 0.3\n"
                   "at 5.0 tap 540 958\n"
                   "at 5.5 drag \"Chef\" \"Tomato\" over 0.3\n"},
        LessonCase{"DragsDuringAStepsDelay",
                   "at 0.5 tap 540 958\n"
                   "at 0.52 drag \"Chef\" \"Tomato\" over 0.1\n"
                   "at 0.66 drag \"Tomato\" \"Plate\" over 0.1\n"
                   "at 0.8 cut \"Chef\" \"Tomato\" over 0.1\n"
                   "at 1.5 tap 540 958\n"
                   "at 2.0 drag \"Chef\" \"Tomato\" over 0.3\n"},
        LessonCase{"LinesAheadOfTheBubble",
                   "at 0.5 drag \"Chef\" \"Tomato\" over 0.3\n"
                   "at 0.9 drag \"Tomato\" \"Plate\" over 0.3\n"
                   "at 1.3 cut \"Chef\" \"Tomato\" over 0.3\n"
                   "at 2.0 drag \"Chef\" \"Tomato\" over 0.3\n"},
        LessonCase{"NoInputForAMinute",
                   "at 60 tap 540 958\n"
                   "at 61 drag \"Chef\" \"Tomato\" over 0.4\n"
                   "at 62 drag \"Tomato\" \"Plate\" over 0.4\n"
                   "at 63 cut \"Chef\" \"Tomato\" over 0.4\n"
                   "at 64 tap 540 958\n"
                   "at 64.5 drag \"Chef\" \"Tomato\" over 0.4\n"},
        LessonCase{"ReadsTheCutStepForAMinute",
                   "at 0.5 tap 540 958\n"
                   "at 1.0 drag \"Chef\" \"Tomato\" over 0.4\n"
                   "at 2.0 drag \"Tomato\" \"Plate\" over 0.4\n"
                   "at 63 cut \"Chef\" \"Tomato\" over 0.4\n"
                   "at 64 tap 540 958\n"
                   "at 64.5 drag \"Chef\" \"Tomato\" over 0.4\n"}),
    [](const ::testing::TestParamInfo<LessonCase>& info) { return std::string(info.param.name); });

}  // namespace
