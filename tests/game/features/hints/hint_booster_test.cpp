// The hint button on a real game session: what a press shows and what it costs, the refusals,
// the report, and that the hint is the planner's answer for the board as it stands (after the
// player's own moves too) and never a change of the board by itself.
#include "game/features/hints/hint_booster.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/audio/silent_audio_device.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_input.h"
#include "engine/world/audio_service.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/board/node_controller.h"
#include "game/planner/board_planner.h"
#include "game/planner/screen_targets.h"
#include "game/config/coins_stats_scriptable.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_handler.h"

namespace {

class HintTest : public ::testing::Test {
 protected:
  // A board from a fresh save at the given HUD day (1 is the first), with coins.
  void Open(const std::string& board, int day, int coins) {
    session.reset();  // one game scene at a time
    GameServices::Get().ResetToHeadless();
    session = std::make_unique<GameSession>(nullptr, 3);
    session->Step();
    game = session->game();
    ASSERT_NE(game, nullptr);
    DataManager::SetUILevelText(day - 1);
    game->SetCoins(coins);
    game->PlayBoard(board);
    session->Step(30);  // the board starts and its first customers walk in
    hint = FeatureRegistry::Find<HintBooster>();
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(game->CoinsData(), nullptr);
  }
  void TearDown() override { session.reset(); }

  int Lines() const { return static_cast<int>(Level::current->lines.size()); }
  bool HandShown() const { return hint->hand && hint->hand->gameObject().activeInHierarchy(); }
  const CoinsStatsScriptable& Prices() const { return *game->CoinsData(); }

  // Plays a gesture through the pointer, frame by frame (as the hint player of the simulator).
  void Gesture(glm::vec2 from, glm::vec2 to, int steps) {
    auto* pointer = session->scene().GetService<engine::Pointer>();
    using K = engine::Pointer::EventKind;
    pointer->Queue({K::Press, from});
    session->Step();
    for (int i = 1; i <= steps; ++i) {
      pointer->Queue({K::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))});
      session->Step();
    }
    pointer->Queue({K::Release, to});
    session->Step(3);
  }

  std::unique_ptr<GameSession> session;
  Game* game = nullptr;
  HintBooster* hint = nullptr;
};

TEST_F(HintTest, APressOfTheButtonShowsThePlannersMoveAndChangesNothingOnTheBoard) {
  Open("Day2_1", 1, 0);
  engine::LogCapture log;
  const int lines = Lines();
  const float timeScale = engine::clock().timeScale();
  // The same question to a planner of its own gives the same answer: there is one solver.
  BoardPlanner planner;
  const BoardMove expected = planner.Next(session->scene(), *Level::current, true);
  ASSERT_EQ(expected.kind, BoardMove::Kind::Draw);

  // Through the pointer: a tap on the button.
  auto centre = ButtonCenter(hint->booster.button.get());
  ASSERT_TRUE(centre);
  Gesture(*centre, *centre, 0);
  ASSERT_TRUE(hint->showing());
  EXPECT_EQ(hint->shownMove(), expected);
  EXPECT_EQ(hint->shownMove().start, expected.start);
  EXPECT_EQ(hint->shownMove().end, expected.end);
  EXPECT_TRUE(HandShown());
  EXPECT_EQ(Lines(), lines);
  EXPECT_EQ(Game::state, GameState::play);
  EXPECT_EQ(engine::clock().timeScale(), timeScale);
  EXPECT_EQ(game->Coins(), 0);  // the first hints of the first days are free
  EXPECT_TRUE(log.Contains("level_01_booster_hint_used"));
  EXPECT_TRUE(log.Contains("booster_hint_used"));

  // The hand glides along the drag while the game runs on; the hint waits for the player.
  const glm::vec2 before = hint->hand->rect->position();
  session->Step(20);
  EXPECT_GT(glm::distance(hint->hand->rect->position(), before), 5.0f);
  EXPECT_EQ(Lines(), lines);
  EXPECT_TRUE(hint->showing());
}

TEST_F(HintTest, OnAPhoneTheButtonIsBigEnoughForAFingerAndNothingCoversIt) {
  Open("Day2_1", 1, 0);
  for (const glm::vec2 size : {glm::vec2(390, 844), glm::vec2(360, 640), glm::vec2(540, 960)}) {
    SCOPED_TRACE(size.x);
    engine::screen().SetSize(size);
    session->Step();
    auto* rect = hint->booster.button->gameObject().GetComponent<engine::RectTransform>();
    const engine::Rect r = rect->screenRect();
    EXPECT_GE(r.width, 44.0f);
    EXPECT_GE(r.height, 44.0f);
    // The widget a press at its centre meets is the button's own picture.
    auto* ui = session->scene().GetService<engine::UiInput>();
    ASSERT_NE(ui, nullptr);
    const engine::Graphic* top = ui->Raycast(glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(&top->gameObject(), &hint->booster.button->gameObject());
  }
  engine::screen().Reset();
}

TEST_F(HintTest, DrawingTheHintHidesItAndTheNextPressAnswersTheNewBoard) {
  Open("Day10_3", 1, 0);
  hint->OnHintPressed();
  ASSERT_TRUE(hint->showing());
  const BoardMove first = hint->shownMove();
  Gesture(first.start, first.end, 8);
  EXPECT_FALSE(hint->showing());
  EXPECT_FALSE(HandShown());

  // The player's own move: a line from a cook to an ingredient that the plan does not have.
  Level& level = *Level::current;
  BoardPlanner mine;
  (void)mine.Next(session->scene(), level, true);
  bool drawn = false;
  for (size_t a = 0; a < level.nodes.size() && !drawn; ++a) {
    for (size_t b = 0; b < level.nodes.size() && !drawn; ++b) {
      NodeController* cook = level.nodes[a].get();
      NodeController* ingredient = level.nodes[b].get();
      if (!cook || !ingredient || cook->type != NodeType::Cook || ingredient->type != NodeType::Ingredient) continue;
      const PlanLink link{static_cast<int>(a), static_cast<int>(b), -1};
      if (std::find(mine.plan().links.begin(), mine.plan().links.end(), link) != mine.plan().links.end()) continue;
      auto p = StationScreenPoint(session->scene(), *cook), q = StationScreenPoint(session->scene(), *ingredient);
      if (!p || !q) continue;
      Gesture(*p, *q, 8);
      drawn = true;
    }
  }
  ASSERT_TRUE(drawn) << "no line outside the plan to draw on this board";
  BoardPlanner fresh;
  const BoardMove expected = fresh.Next(session->scene(), *Level::current, true);
  hint->OnHintPressed();
  if (expected.kind == BoardMove::Kind::None) {
    EXPECT_FALSE(hint->showing());
  } else {
    ASSERT_TRUE(hint->showing());
    EXPECT_EQ(hint->shownMove(), expected);
    EXPECT_FALSE(hint->shownMove() == first);
  }
}

TEST_F(HintTest, PricesFreeHintsAndRefusals) {
  struct Case {
    const char* name;
    int day;
    int coins;
    int presses;        // hints asked, each for a new move
    int expectedCoins;  // after them
    int shown;          // hints shown
  };
  Open("Day4_2", 1, 0);
  const CoinsStatsScriptable prices = Prices();
  ASSERT_GT(prices.HintCost(), 0);
  const int freeHints = prices.FreeHintsPerBoard();
  const Case cases[] = {
      {"free hints of a first day", 1, 0, freeHints, 0, freeHints},
      {"the first paid hint", 1, 10, freeHints + 1, 10 - prices.HintCost(), freeHints + 1},
      {"past the free days every hint is paid", prices.FreeHintDays() + 1, 10, 2, 10 - 2 * prices.HintCost(), 2},
      {"too few coins: refused, nothing paid", prices.FreeHintDays() + 1, prices.HintCost() - 1, 1,
       prices.HintCost() - 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open("Day4_2", c.day, c.coins);
    for (int i = 0; i < c.presses; ++i) {
      hint->OnHintPressed();
      // Draw what is shown so that the next press asks for a new move.
      if (hint->showing()) Gesture(hint->shownMove().start, hint->shownMove().end,
                                   hint->shownMove().kind == BoardMove::Kind::Cut ? kCutSwipeSteps : 8);
    }
    EXPECT_EQ(hint->hintsOnBoard(), c.shown);
    // Customers may pay while the lines are drawn; what the hints took is counted apart.
    EXPECT_EQ(hint->coinsSpentOnBoard(), c.coins - c.expectedCoins);
  }
  // The refused press says so on the button, which stays pressable.
  ASSERT_NE(hint->label.get(), nullptr);
  EXPECT_EQ(hint->label->text, "Need " + std::to_string(prices.HintCost()) + " coins");
  EXPECT_FALSE(HandShown());
  EXPECT_TRUE(hint->booster.button->interactable);
  EXPECT_TRUE(hint->booster.button->gameObject().activeInHierarchy());
  // It is heard too: the refusal's sound, and no other.
  auto* audio = dynamic_cast<engine::SilentAudioDevice*>(&engine::Audio());
  ASSERT_NE(audio, nullptr);
  audio->ClearPlayed();
  hint->OnHintPressed();
  ASSERT_EQ(audio->played().size(), 1u);
  const std::string& clip = audio->played().front().clip;
  EXPECT_EQ(clip.substr(clip.rfind('/') + 1), "LineRefused.wav");
  session->Step(static_cast<int>(hint->messageSeconds * 60.0f) + 2);
  EXPECT_EQ(hint->label->text, "Hint");
  EXPECT_EQ(hint->booster.txtPrice->text, std::to_string(prices.HintCost()));
}

// The price sits on its badge over the button: "Free" across the whole badge while hints are
// free, the coin and the price side by side once they cost, all inside the badge.
TEST_F(HintTest, ThePriceFitsItsBadgeFreeOrPaid) {
  auto rectOf = [](const engine::Component* c) {
    return c->gameObject().GetComponent<engine::RectTransform>()->screenRect();
  };
  auto inside = [](const engine::Rect& in, const engine::Rect& out) {
    return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.x + in.width <= out.x + out.width + 0.5f &&
           in.y + in.height <= out.y + out.height + 0.5f;
  };
  for (const bool free : {true, false}) {
    SCOPED_TRACE(free ? "free" : "paid");
    Open("Day4_2", free ? 1 : Prices().FreeHintDays() + 1, 10);
    session->Step();
    const engine::Text* price = hint->booster.txtPrice.get();
    ASSERT_NE(price, nullptr);
    const engine::Transform* parent = price->transform().parent();
    ASSERT_NE(parent, nullptr);
    const engine::Rect badge = parent->gameObject().GetComponent<engine::RectTransform>()->screenRect();
    const engine::Rect text = rectOf(price);
    EXPECT_TRUE(inside(text, badge));
    EXPECT_EQ(price->text, free ? "Free" : std::to_string(Prices().HintCost()));
    ASSERT_NE(hint->coinIcon.get(), nullptr);
    EXPECT_EQ(hint->coinIcon->gameObject().activeInHierarchy(), !free);
    if (free) {
      EXPECT_NEAR(text.x + text.width / 2, badge.x + badge.width / 2, 1.0f) << "Free is centred on its badge";
    } else {
      const engine::Rect coin = rectOf(hint->coinIcon.get());
      EXPECT_TRUE(inside(coin, badge));
      EXPECT_LT(coin.x + coin.width / 2, text.x + text.width / 2) << "the coin stands before the price";
    }
  }
}

TEST_F(HintTest, WhileTheTutorialWaitsForALineItsHintIsFreeAndIsTheTutorialsLine) {
  Open("Day1_1", 1, 0);
  DataManager::SetUILevelText(Prices().FreeHintDays());  // even past the free days
  Level& level = *Level::current;
  // The tutorial may first hold the game for a tap: take its steps until it waits for a line.
  for (int i = 0; i < 600 && (Game::state != GameState::play || level.currentTutorialNodeIndex != 0); ++i) {
    if (Game::state != GameState::play) {
      auto* pointer = session->scene().GetService<engine::Pointer>();
      const glm::vec2 middle = engine::screen().size() * 0.5f;
      pointer->Queue({engine::Pointer::EventKind::Press, middle});
      pointer->Queue({engine::Pointer::EventKind::Release, middle});
    }
    session->Step();
  }
  ASSERT_EQ(Game::state, GameState::play);
  ASSERT_EQ(level.currentTutorialNodeIndex, 0);
  EXPECT_EQ(hint->PriceNow(), 0);
  hint->OnHintPressed();
  ASSERT_TRUE(hint->showing());
  EXPECT_EQ(hint->coinsSpentOnBoard(), 0);
  EXPECT_EQ(hint->shownMove().from, static_cast<int>(std::find(level.nodes.begin(), level.nodes.end(),
                                                               level.tutorialNodes[0].startNode) - level.nodes.begin()));
  EXPECT_EQ(hint->shownMove().to, static_cast<int>(std::find(level.nodes.begin(), level.nodes.end(),
                                                             level.tutorialNodes[0].endNode) - level.nodes.begin()));
}

TEST_F(HintTest, AHintDuringALessonsDragStepShowsOneHand) {
  Open("Day1_1", 1, 0);
  Level& level = *Level::current;
  ASSERT_TRUE(TutorialHandler::current && TutorialHandler::current->hand);
  const TutorialHand& lessonHand = *TutorialHandler::current->hand;
  const auto lessonHandDrawn = [&] {
    const auto* picture = lessonHand.gameObject().GetComponent<engine::Image>();
    return lessonHand.gameObject().activeInHierarchy() && picture && picture->enabled();
  };
  // Tap past the welcome until the lesson points its hand at the first line to drag.
  for (int i = 0; i < 600 && !lessonHandDrawn(); ++i) {
    if (i % 40 == 39) {
      auto* pointer = session->scene().GetService<engine::Pointer>();
      const glm::vec2 middle = engine::screen().size() * 0.5f;
      pointer->Queue({engine::Pointer::EventKind::Press, middle});
      pointer->Queue({engine::Pointer::EventKind::Release, middle});
    }
    session->Step();
  }
  ASSERT_TRUE(lessonHandDrawn());
  ASSERT_EQ(level.currentTutorialNodeIndex, 0);
  // The lesson's hand gives way to the hint's, and is back once the hint is gone.
  hint->OnHintPressed();
  ASSERT_TRUE(hint->showing());
  session->Step();
  EXPECT_TRUE(HandShown());
  EXPECT_FALSE(lessonHandDrawn());
  for (int i = 0; i < 900 && hint->showing(); ++i) session->Step();
  ASSERT_FALSE(hint->showing());
  ASSERT_EQ(level.currentTutorialNodeIndex, 0);
  session->Step();
  EXPECT_TRUE(lessonHandDrawn());
}

TEST_F(HintTest, AskingAgainForTheHintOnScreenIsFreeAndAPausedGameGetsNone) {
  Open("Day2_2", 1, 20);
  DataManager::SetUILevelText(Prices().FreeHintDays());  // past the free days: every new hint is paid
  hint->OnHintPressed();
  ASSERT_TRUE(hint->showing());
  EXPECT_EQ(hint->coinsSpentOnBoard(), Prices().HintCost());
  const int coins = game->Coins();
  const int serial = hint->hintSerial();
  hint->OnHintPressed();
  EXPECT_TRUE(hint->showing());
  EXPECT_EQ(game->Coins(), coins);
  EXPECT_EQ(hint->hintsOnBoard(), 1);
  EXPECT_GT(hint->hintSerial(), serial);

  game->Pause();
  session->Step();
  EXPECT_FALSE(hint->showing());
  hint->OnHintPressed();
  EXPECT_FALSE(hint->showing());
  EXPECT_EQ(hint->label->text, "Not now");
  EXPECT_EQ(game->Coins(), coins);
}

}  // namespace
