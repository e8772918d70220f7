// The shipped game scene run headless: it builds, starts on the saved level and keeps saving.
#include <gtest/gtest.h>

#include "engine/input/pointer.h"
#include "engine/save/memory_store.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"
#include "game/app/game_session.h"
#include "game/feedback/analytics_manager.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/flow/menu_calls.h"
#include "game/tutorial/tutorial_handler.h"
#include "engine/ui/text.h"
#include "game/board/level.h"
#include "game/service/game_timer.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_failed.h"
#include "game/ui/panel_game.h"
#include "game/ui/panel_times_up.h"

namespace {

// Drives whole game scenes through GameSession without a window and reads the outcome from the
// places the game itself uses: Game::state, the MenuManager panels and the Instance managers.
// Those outlive a single session, so each test starts by resetting GameServices and sending the
// analytics report to a temporary file, and ends by setting the report path again. Game time moves
// on through Step and RunSeconds, so a check made after a call such as PlayBoard or Press first
// steps the frames that let it take effect.
TEST(GameSession, TheShippedSceneStartsTheFirstBoardOfAFreshInstall) {
  GameServices::Get().ResetToHeadless();
  Tarvo::AnalyticsManager::SetReportPath(::testing::TempDir() + "brigade_session_analytics.jsonl");
  // Declared outside the inner block so that it outlives the session: the coins key is looked up
  // only after the session has been destroyed.
  engine::MemoryStore store;
  {
    GameSession session(&store, 7);
    session.RunSeconds(2.0f);
    // An ASSERT, because the lines below go through this pointer; a failure here ends the test
    // instead of crashing it.
    ASSERT_NE(session.game(), nullptr);
    EXPECT_NE(session.level(), nullptr);
    EXPECT_EQ(session.game()->currentLevelIndex, 0);
    EXPECT_EQ(session.game()->currentSubLevelIndex, 0);
    EXPECT_EQ(session.DayLabel(), "Day 1");
    EXPECT_EQ(Game::state, GameState::pause) << "the welcome card holds the game";
    menu_calls::CloseWelcomeCard(session.scene());
    session.Step();
    EXPECT_EQ(Game::state, GameState::play);
    // rfind with start position 0 can match only at the very beginning, so this is a starts-with
    // test. The text stops at "coins=" to leave the amount itself open.
    EXPECT_EQ(session.Summary().rfind("day=Day 1 level=0 sublevel=0 coins=", 0), 0u) << session.Summary();
  }
  EXPECT_TRUE(store.HasKey("coins"));
  // The services are reached through a global accessor and live on after this test, so they must
  // let go of the local store before it goes out of scope.
  GameServices::Get().SetStore(nullptr);
  Tarvo::AnalyticsManager::SetReportPath("");
}

}  // namespace

namespace {

TEST(GameSession, TheLoadingSceneOpensTheGameSceneAfterTheTitleCard) {
  GameServices::Get().ResetToHeadless();
  Tarvo::AnalyticsManager::SetReportPath(::testing::TempDir() + "brigade_session_analytics.jsonl");
  GameSession session(nullptr, 1, "Loading");
  session.Step(1);
  // The managers made by the loading scene, and the game scene built behind the logo.
  const engine::Ref<SoundManager> sound = SoundManager::Instance;
  // Both references are taken while the loading scene is current; after the change they show
  // whether these same objects survived, which a fresh lookup through Instance alone could not
  // tell.
  const engine::Ref<Tarvo::AnalyticsManager> analytics = Tarvo::AnalyticsManager::Instance;
  ASSERT_TRUE(sound);
  ASSERT_TRUE(analytics);
  EXPECT_EQ(&sound->scene(), &session.scene());
  // About 0.3 s into a 0.6 s hold, so the logo is still up while the next scene already exists.
  // The further 1.0 s below brings the total to about 1.3 s, well past the hold.
  session.RunSeconds(0.3f);  // the logo holds 0.6 s (content/scenes/Loading.json)
  EXPECT_EQ(session.scene().name(), "Loading");
  EXPECT_TRUE(session.nextSceneBuilt());
  ASSERT_NE(session.game(), nullptr) << "the game scene was not built behind the logo";
  EXPECT_FALSE(session.game()->started()) << "the game scene was stepped before it was entered";
  session.RunSeconds(1.0f);
  EXPECT_EQ(session.scene().name(), "Game");
  // Two entries: Loading, then Game. Building the game scene in advance must not count as entering
  // it.
  EXPECT_EQ(session.scenesEntered(), 2);
  session.Step(2);
  EXPECT_NE(session.game(), nullptr);
  // Kept across the change: the same managers, now in the game scene, and no second copy.
  ASSERT_TRUE(sound) << "the loading scene's sound manager died with its scene";
  ASSERT_TRUE(analytics);
  EXPECT_EQ(SoundManager::Instance.get(), sound.get());
  EXPECT_EQ(Tarvo::AnalyticsManager::Instance.get(), analytics.get());
  // The same comparison as before the change, but session.scene() is now the game scene, so it
  // holds only if the manager moved along.
  EXPECT_EQ(&sound->scene(), &session.scene());
  EXPECT_EQ(session.scene().FindObjectsOfType<SoundManager>(true).size(), 1u);
  EXPECT_EQ(session.scene().FindObjectsOfType<Tarvo::AnalyticsManager>(true).size(), 1u);
  EXPECT_FALSE(sound->audioSources.empty()) << "the kept manager lost its voices";
  Tarvo::AnalyticsManager::SetReportPath("");
}

}  // namespace

namespace {

// Buttons of the shipped scene answer a tap on their screen rectangle (the widget dispatch is
// part of every loaded scene).
TEST(GameSession, AButtonOfTheShippedSceneClicksWhenTapped) {
  GameServices::Get().ResetToHeadless();
  Tarvo::AnalyticsManager::SetReportPath(::testing::TempDir() + "brigade_session_analytics.jsonl");
  GameSession session(nullptr, 3);
  session.RunSeconds(1.0f);
  auto* ui = session.scene().GetService<engine::UiInput>();
  ASSERT_NE(ui, nullptr) << "the loaded scene has no widget dispatch";
  engine::Button* target = nullptr;
  glm::vec2 centre{};
  // Takes the first button that a tap could really reach. One without a rectangle, inactive or not
  // interactable is passed over, and so is one covered by another widget at its centre. On the
  // break, centre keeps the chosen button's point, which the press and release below reuse.
  for (engine::Button* button : session.scene().FindObjectsOfType<engine::Button>()) {
    auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (!rect || !button->gameObject().activeInHierarchy() || !button->interactable) continue;
    const engine::Rect r = rect->screenRect();
    // A rectangle at x 100 with width 40 gives a centre x of 120.
    centre = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // The raycast returns what lies on top at that point, which may be a child such as a label, so
    // it is mapped to its selectable before it is compared with the button.
    if (engine::UiInput::SelectableOf(ui->Raycast(centre)) == button) {
      target = button;
      break;
    }
  }
  ASSERT_NE(target, nullptr) << "no button of the HUD is on top at its own centre";
  int clicks = 0;
  target->onClick.AddListener(std::function<void()>([&clicks] { ++clicks; }));
  auto* pointer = session.scene().GetService<engine::Pointer>();
  ASSERT_NE(pointer, nullptr);
  // Press and release are each followed by a frame, so the dispatch meets them as two separate
  // events; exactly one click must come out of the pair.
  pointer->Press(centre);
  session.Step(1);
  pointer->Release(centre);
  session.Step(1);
  EXPECT_EQ(clicks, 1) << target->gameObject().name;
  Tarvo::AnalyticsManager::SetReportPath("");
}

}  // namespace

namespace {

// A null panel counts as not shown, so the loop below can poll panels without checking each
// pointer first.
bool Shown(const engine::Component* panel) { return panel && panel->gameObject().activeInHierarchy(); }

// The shipped scene's level clock: a timed board shows its limit on the HUD and, left alone, runs
// out into the time's-up card and then the failed panel; an untimed board hides the clock.
TEST(GameSession, ATimedBoardRunsOutIntoTheTimesUpCardThenTheFailedPanel) {
  GameServices::Get().ResetToHeadless();
  Tarvo::AnalyticsManager::SetReportPath(::testing::TempDir() + "brigade_session_analytics.jsonl");
  GameSession session(nullptr, 1);
  session.Step(1);
  ASSERT_NE(session.game(), nullptr);
  auto* timer = session.scene().FindObjectOfType<GameTimer>(true);
  ASSERT_NE(timer, nullptr) << "the game scene has no level timer";
  PanelGame* hud = MenuManager::PanelGame();
  ASSERT_NE(hud, nullptr);
  engine::Text* clock = hud->timerText.get();
  ASSERT_NE(clock, nullptr);
  // Looks at the parent of the text, since the plate around the clock is what gets hidden; the
  // text alone could still hold an old value.
  auto plateShown = [clock] { return clock->transform().parent()->gameObject().activeInHierarchy(); };

  session.game()->PlayBoard("Day1_1");
  session.Step(2);
  EXPECT_FALSE(plateShown()) << "an untimed board shows a clock";
  EXPECT_TRUE(timer->timerLocked);

  session.game()->PlayBoard("Day4_1");
  session.Step(1);
  TutorialHandler::current->OnTutorialCompleted();  // the clock stands while the lesson holds the board
  session.Step(1);
  ASSERT_GT(session.level()->timeLimit, 0.0f) << "Day4_1 is meant to be timed";
  EXPECT_TRUE(plateShown());
  EXPECT_FALSE(timer->timerLocked);
  // The clock has already begun to run when it is read, so the expected text is made from the
  // limit less 1/30 s rather than from the full limit.
  EXPECT_EQ(clock->text, GameTimer::FormatTime(session.level()->timeLimit - 1.0f / 30.0f));

  bool timesUpSeen = false;
  bool failedBeforeTimesUp = false;
  // Ends as soon as the failed panel shows. The cap of 7200 frames keeps a clock that never runs
  // out from hanging the test; the checks below then fail instead.
  for (int frame = 0; frame < 60 * 120 && !Shown(MenuManager::PanelFailed()); ++frame) {
    session.Step(1);
    if (Shown(MenuManager::PanelTimesUp())) timesUpSeen = true;
    // Runs after timesUpSeen is updated for the same frame, so both panels appearing in one frame
    // is not counted as a wrong order; only a failed panel with no earlier or simultaneous card
    // is.
    if (!timesUpSeen && Shown(MenuManager::PanelFailed())) failedBeforeTimesUp = true;
  }
  EXPECT_TRUE(timer->ranOut());
  EXPECT_EQ(clock->text, "00:00");
  EXPECT_TRUE(timesUpSeen) << "the time's-up card never came up";
  EXPECT_FALSE(failedBeforeTimesUp);
  EXPECT_TRUE(Shown(MenuManager::PanelFailed())) << "the timer ran out and no failed panel came up";
  EXPECT_FALSE(Shown(MenuManager::PanelTimesUp()));
  EXPECT_EQ(session.game()->lastResult, BoardResult::Lost);
  EXPECT_EQ(Game::state, GameState::pause);
  // Hearts are a second way to lose a board. With all three left, the Lost result can only be put
  // down to the time.
  EXPECT_EQ(session.level()->currentHeartsCount, 3) << "the board was lost on hearts, not on time";
  Tarvo::AnalyticsManager::SetReportPath("");
}

}  // namespace
