// The live proof in a real game session with the shipped game scene: the human-handed bot plays a
// board held under the linked name on the board itself, at four times the pace and sixty frames a
// second, while the player's own finger is held off; then the game is back where the player was,
// with their balance, and nothing of the proof is in their records. Stop ends it at once; a board
// that cannot open is refused with a reason and changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/save/memory_store.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "game/flow/board_watch.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/boardlink/linked_board.h"
#include "game/flow/data_manager.h"
#include "game/flow/fault_notice.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/features/progress/progress_records.h"
#include "game/features/proof/live_proof.h"
#include "tests/game/day_three_save.h"

namespace {

using K = engine::Pointer::EventKind;

const std::string kLinked = std::string(Game::kLevelsFolder) + boardlink::kLinkedBoard;

class LiveProofTest : public ::testing::Test {
 protected:
  // A player on the first board of day 3 with coins of their own, a shipped board held under the
  // linked name (as the editor holds the board it proves).
  void SetUp() override {
    GameServices::Get().ResetToHeadless();
    SaveOnDayThree(store);
    session = std::make_unique<GameSession>(&store, 3);
    session->Step(5);
    game = session->game();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->boardName, "Day3_1");
    game->SetCoins(57);
    proof = FeatureRegistry::Find<LiveProof>();
    ASSERT_NE(proof, nullptr);
    proof->onFinished.AddListener([this] { ++finishedCalls; });
    Hold("Day2_1");
  }
  void TearDown() override {
    engine::TemplateLibrary::Get().Forget(kLinked);
    session.reset();
    GameServices::Get().ResetToHeadless();
  }
  static void Hold(const std::string& board) {
    engine::DataErrors errors;
    const nlohmann::json* shipped = engine::TemplateLibrary::Get().Load(Game::kLevelsFolder + board, errors);
    ASSERT_NE(shipped, nullptr) << board;
    engine::TemplateLibrary::Get().Put(kLinked, *shipped);
  }
  engine::Pointer& pointer() { return *session->scene().GetService<engine::Pointer>(); }
  std::string Statistics() { return store.GetString(progress_keys::kStatistics, "none"); }
  // The game as the player left it.
  void ExpectBackWherePlayerWas() {
    EXPECT_FALSE(proof->running());
    EXPECT_EQ(game->boardName, "Day3_1");
    EXPECT_EQ(game->asideBoard(), "");
    EXPECT_FALSE(BoardWatched());
    EXPECT_FALSE(pointer().diverted());
    EXPECT_EQ(game->Coins(), 57);
    EXPECT_FALSE(store.HasKey(LiveProof::kCoinsKey));
    EXPECT_EQ(store.GetInt("levelIndex", -1), 2);
    EXPECT_FALSE(proof->bar->activeSelf());
  }

  engine::MemoryStore store;
  std::unique_ptr<GameSession> session;
  Game* game = nullptr;
  LiveProof* proof = nullptr;
  int finishedCalls = 0;
};

TEST_F(LiveProofTest, TheBotWinsTheBoardLiveWhileThePlayersFingerNeverReachesIt) {
  const std::string statistics = Statistics();
  std::string why;
  ASSERT_TRUE(proof->Start(boardlink::kLinkedBoard, why)) << why;
  EXPECT_TRUE(proof->running());
  EXPECT_EQ(game->boardName, boardlink::kLinkedBoard);
  EXPECT_TRUE(proof->bar->activeInHierarchy());
  EXPECT_EQ(proof->label->text, "The bot is proving your board");
  // The player keeps pressing and dragging across the board; the bot alone plays it.
  const glm::vec2 finger{333.25f, 777.75f};
  bool heldAtPace = false;
  std::string saidAtTheEnd;  // what the bar said while it showed how the board ended
  int frames = 0;
  for (; frames < 60 * 120 && proof->running(); ++frames) {
    if (frames % 30 == 0) pointer().Press(finger);
    if (frames % 30 == 10) pointer().Move(finger + glm::vec2(0, 400));
    if (frames % 30 == 20) pointer().Release(finger + glm::vec2(0, 400));
    session->Step();
    for (const engine::Pointer::Event& e : pointer().lastEvents())
      ASSERT_NE(e.position.x, finger.x) << "the player's finger reached the board at frame " << frames;
    if (game->lastResult == BoardResult::None && engine::clock().timeScale() == LiveProof::kSpeed) heldAtPace = true;
    if (game->lastResult != BoardResult::None && proof->running())
      saidAtTheEnd = proof->label->text + " [" + proof->stopLabel->text + "]";
  }
  ASSERT_FALSE(proof->running()) << "still proving after " << frames << " frames";
  EXPECT_TRUE(heldAtPace);
  const LiveProofResult& r = proof->result();
  EXPECT_TRUE(r.finished);
  EXPECT_FALSE(r.stopped);
  EXPECT_TRUE(r.won) << r.reason << " " << r.served << "/" << r.customers;
  EXPECT_EQ(r.reason, "served");
  EXPECT_EQ(r.served, r.customers);
  EXPECT_EQ(r.customers, 3);
  EXPECT_GT(r.hearts, 0);
  EXPECT_GT(r.seconds, 5.0f);
  EXPECT_GT(r.meanMargin, 0.0f);
  EXPECT_LE(r.meanMargin, 1.0f);
  EXPECT_GE(r.minMargin, 0.0f);
  EXPECT_LE(r.minMargin, r.meanMargin);
  EXPECT_EQ(saidAtTheEnd, "Won, " + std::to_string(static_cast<int>(std::lround(r.meanMargin * 100))) +
                              "% patience to spare [Back]");
  EXPECT_EQ(finishedCalls, 1);
  ExpectBackWherePlayerWas();
  EXPECT_EQ(engine::clock().timeScale(), 1.0f);
  EXPECT_EQ(Game::state, GameState::play);
  // Nothing of the proof in the records, then or once the tracker has seen the board go.
  session->Step(3);
  EXPECT_EQ(Statistics(), statistics);
  EXPECT_EQ(LoadBest(boardlink::kLinkedBoard).stars, 0);
  EXPECT_FALSE(LoadBestRun(boardlink::kLinkedBoard));
  // The player's finger is theirs again.
  EXPECT_TRUE(pointer().TakeDiverted().empty());
}

TEST_F(LiveProofTest, StopOnTheBarReturnsAtOnce) {
  std::string why;
  ASSERT_TRUE(proof->Start(boardlink::kLinkedBoard, why)) << why;
  EXPECT_FALSE(proof->Start(boardlink::kLinkedBoard, why));
  EXPECT_FALSE(why.empty());
  session->Step(120);
  ASSERT_TRUE(proof->running());
  // The player's own tap on Stop, read apart from the board's pointer.
  const glm::vec2 stop = proof->stopButton->screenRect().center();
  pointer().Press(stop);
  session->Step();
  EXPECT_TRUE(proof->running()) << "a press alone does not stop";
  pointer().Release(stop);
  session->Step();
  const LiveProofResult& r = proof->result();
  EXPECT_TRUE(r.finished);
  EXPECT_TRUE(r.stopped);
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.reason, "stopped");
  EXPECT_EQ(finishedCalls, 1);
  ExpectBackWherePlayerWas();
  // Stopping again, or a stop with nothing running, does nothing.
  proof->Stop();
  EXPECT_EQ(finishedCalls, 1);
}

TEST_F(LiveProofTest, AGameClosedMidProofGivesTheBalanceBackAtItsNextStart) {
  std::string why;
  ASSERT_TRUE(proof->Start(boardlink::kLinkedBoard, why)) << why;
  for (int i = 0; i < 60 * 60 && game->Coins() == 57; ++i) session->Step();
  ASSERT_NE(game->Coins(), 57) << "the bot collected no coin";
  session.reset();
  GameServices::Get().ResetToHeadless();
  session = std::make_unique<GameSession>(&store, 3);
  session->Step(2);
  EXPECT_EQ(session->game()->Coins(), 57);
  EXPECT_FALSE(store.HasKey(LiveProof::kCoinsKey));
}

TEST_F(LiveProofTest, ABoardThatCannotOpenIsRefusedWithAReasonAndChangesNothing) {
  engine::DataErrors loaded;
  nlohmann::json broken = *engine::TemplateLibrary::Get().Load(kLinked, loaded);
  broken["components"][0]["fields"]["customerCount"] = 0;
  const struct {
    const char* name;
    std::string board;
    const char* named;  // what the reason must name
  } cases[] = {
      {"no such board", "NoSuchBoard", "cannot be opened"},
      {"a board that fails its checks", boardlink::kLinkedBoard, "customerCount"},
  };
  engine::TemplateLibrary::Get().Put(kLinked, broken);
  const std::string statistics = Statistics();
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(proof->Start(c.board, why)) << c.name;
    EXPECT_NE(why.find(c.named), std::string::npos) << c.name << ": " << why;
    session->Step(2);
    ExpectBackWherePlayerWas();
    EXPECT_EQ(session->scene().FindObjectOfType<DismissOnTap>(), nullptr) << c.name << ": a notice was shown";
    EXPECT_EQ(finishedCalls, 0);
    EXPECT_EQ(proof->result().finished, false);
  }
  EXPECT_EQ(Statistics(), statistics);
}

}  // namespace
