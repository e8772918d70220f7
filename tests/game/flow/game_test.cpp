// The controller: catalogue walk, start-up from saved data, win and loss flow, play state.
#include <algorithm>

#include "engine/core/log.h"
#include "tests/game/flow/flow_fixture.h"

using flow_test::GameTest;

namespace {

// Played clips are full paths such as "tests/game/flow/fixtures/sounds/Win.wav", so a clip is
// matched by a part of its path. An empty list gives false.
bool AnyPlayed(const std::vector<std::string>& played, const std::string& part) {
  return std::any_of(played.begin(), played.end(), [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

TEST_F(GameTest, FreshInstallStartsOnTheFirstBoardWithDefaultsSaved) {
  MakeGame();
  Step();
  EXPECT_EQ(game->currentLevelIndex, 0);
  EXPECT_EQ(game->currentSubLevelIndex, 0);
  // The 25 is the fixture's startingCoin, taken because the fresh store holds no coins key.
  EXPECT_EQ(game->Coins(), 25);
  EXPECT_EQ(game->EnableSound(), 1);
  EXPECT_EQ(game->EnableHaptics(), 1);
  EXPECT_EQ(DataManager::GetUILevelText(), 0);  // the HUD shows "Day 1"
  EXPECT_EQ(Game::state, GameState::play);
  EXPECT_EQ(Boards(), std::vector<std::string>{"L0_0"});
  auto& store = DataManager::store();
  // The keys are checked by presence as well, since a getter that falls back to a default would
  // hide a value that was never written.
  for (const char* key : {"coins", "levelIndex", "enableSound", "enableHaptics"}) EXPECT_TRUE(store.HasKey(key)) << key;
  EXPECT_EQ(store.GetInt("coins"), 25);
  EXPECT_TRUE(GameServices::Get().screenAwake().keepAwake());
}

TEST_F(GameTest, ASavedLevelIndexOutOfRangeStartsTheNearestLevelReached) {
  struct Case {
    // The record counts boards through the whole catalogue from zero: L0_0 is 0, L0_1 is 1, L1_0
    // is 2. So a saved 9999 with the record at 2 starts level 1, and a saved 2 with the record at
    // 0 goes back to level 0.
    int32_t saved, furthest;  // furthest: the progress record's board, -1 for none (older saves)
    int32_t want;
  };
  // L0 and L1 have two boards each in the fixture's catalogue of three levels.
  for (const Case& c : {Case{7, -1, 2}, Case{-1, -1, 0}, Case{9999, 2, 1}, Case{2, 0, 0}, Case{1, 3, 1}}) {
    SCOPED_TRACE(std::to_string(c.saved) + " with the record at " + std::to_string(c.furthest));
    // Each case needs its own store and scene, so the fixture's set-up and tear-down run again
    // inside the loop. Without this a furthest-board key from one case would leak into the next.
    SetUp();
    DataManager::SaveInt("levelIndex", c.saved);
    if (c.furthest >= 0) DataManager::SaveInt(DataManager::kFurthestBoardKey, c.furthest);
    // The capture must stand before the game starts, because the warning is logged during
    // start-up.
    engine::LogCapture log;
    MakeGame();
    Step();
    EXPECT_EQ(game->currentLevelIndex, c.want);
    EXPECT_EQ(game->currentSubLevelIndex, 0);
    EXPECT_EQ(Boards(), std::vector<std::string>{"L" + std::to_string(c.want) + "_0"});
    // Both sides are booleans: the warning must appear exactly when the saved level was changed. A
    // saved 1 with the record at 3 is kept, so it must log nothing.
    EXPECT_EQ(c.saved != c.want, log.Contains("levelIndex " + std::to_string(c.saved) + " is outside the levels reached",
                                               engine::LogLevel::Warning));
    TearDown();
  }
}

TEST_F(GameTest, TheDayCounterReadsInRangeAndCoinsNeitherWrapNorGoBelowZero) {
  DataManager::SaveInt("uiLevelText", 2147483647);
  EXPECT_EQ(DataManager::GetUILevelText(), DataManager::kMaxUILevelText);
  DataManager::SaveInt("uiLevelText", -5);
  EXPECT_EQ(DataManager::GetUILevelText(), 0);
  MakeGame();
  Step();
  game->SetCoins(2147483647);
  // The sum would overflow 32 bits, so the balance has to stay at the largest value.
  game->AddCoins(2147483647);
  EXPECT_EQ(game->Coins(), 2147483647);
  game->SetCoins(777);
  // 777 - 1000000 is -999223, held to 0. Setting that same number directly must end at 0 too.
  game->AddCoins(-1000000);
  EXPECT_EQ(game->Coins(), 0);
  game->SetCoins(-999223);
  EXPECT_EQ(game->Coins(), 0);
}

TEST_F(GameTest, ABoardPlayedAsidePaysAtMostWhatItsGuestsCan) {
  MakeGame();
  Step();
  const int32_t before = game->Coins();
  ASSERT_TRUE(game->PlayAsideBoard("L1_0", "Shared board"));
  // A stand-in board has no guests: it can pay its reward and nothing more.
  engine::LogCapture log;
  // From 25 coins, a payment of 25000 is cut to the ceiling of 5, the fixture's constantReward,
  // which leaves 30.
  game->AddCoins(25000);
  EXPECT_EQ(game->Coins(), before + game->BoardPayCeiling());
  EXPECT_EQ(game->BoardPayCeiling(), 5);
  EXPECT_TRUE(log.Contains("pays no more than its guests can", engine::LogLevel::Warning));
  // The ceiling limits payments only: a deduction goes through in full and stops at zero.
  game->AddCoins(-1000000);
  EXPECT_EQ(game->Coins(), 0);
}

struct WalkCase {
  const char* name;
  int level, subLevel;   // where play stands
  char op;               // 'n' next, 'p' previous, 'r' restart
  int wantLevel, wantSubLevel;
  const char* wantBoard;
  int uiDelta;           // change of the day counter
};

// Failure messages name the case, not its bytes.
void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

// GameTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CatalogueWalk : public GameTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(CatalogueWalk, MovesToTheRightBoardAndSavesTheLevel) {
  const WalkCase& c = GetParam();
  MakeGame(/*loopStart=*/1);
  Step();
  // Starting at 10 leaves room for a step of -1, which at 0 would be hidden by the counter's lower
  // limit.
  DataManager::SetUILevelText(10);
  // The indices are set without opening that board: L0_0 is still the one in the scene, so the
  // walk must work from the indices alone.
  game->currentLevelIndex = c.level;
  game->currentSubLevelIndex = c.subLevel;
  if (c.op == 'n') game->NextLevel(false, false);
  if (c.op == 'p') game->PrevLevel();
  if (c.op == 'r') game->RestartLevel();
  EXPECT_EQ(game->currentLevelIndex, c.wantLevel);
  EXPECT_EQ(game->currentSubLevelIndex, c.wantSubLevel);
  EXPECT_EQ(game->LevelIndex(), c.wantLevel);
  // The default of -1 is no valid level, so a missing key cannot pass as a saved one.
  EXPECT_EQ(DataManager::LoadInt("levelIndex", -1), c.wantLevel);
  EXPECT_EQ(DataManager::GetUILevelText(), 10 + c.uiDelta);
  ASSERT_NE(game->currentBoard(), nullptr);
  EXPECT_EQ(game->currentBoard()->name, c.wantBoard);
  Step();  // the old board goes at the end of the frame
  EXPECT_EQ(Boards(), std::vector<std::string>{c.wantBoard});
  EXPECT_EQ(Game::state, GameState::play);
}

// With the loop start at 1, next from L2_0 goes to L1_0, not L0_0, while the day counter still
// rises from 10 to 11. Going back from L0_0 ignores the loop start and lands on L2_0.
INSTANTIATE_TEST_SUITE_P(
    Game, CatalogueWalk,
    ::testing::Values(WalkCase{"NextAcrossLevels", 0, 1, 'n', 1, 0, "L1_0", +1},
                      WalkCase{"NextWithinLevel", 1, 0, 'n', 1, 1, "L1_1", +1},
                      WalkCase{"NextAfterLastLevelLoops", 2, 0, 'n', 1, 0, "L1_0", +1},
                      WalkCase{"PrevFromFirstGoesToLastOfLast", 0, 0, 'p', 2, 0, "L2_0", -1},
                      WalkCase{"PrevAcrossLevels", 1, 0, 'p', 0, 1, "L0_1", -1},
                      WalkCase{"RestartGoesToFirstSubLevel", 1, 2, 'r', 1, 0, "L1_0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, WinShowsItsResultOneSecondOfRealTimeLaterWhileInputIsAlreadyOff) {
  MakeGame();
  Step();
  game->GameWin();
  EXPECT_EQ(Game::state, GameState::pause);            // no input from now on
  EXPECT_FLOAT_EQ(engine::clock().timeScale(), 1.0f);  // the board still moves
  game->GameFail();                                    // a heart lost in that second
  game->GameWin();
  Step(54);  // 0.9 s
  EXPECT_FALSE(AnyPlayed(Played(), "Win"));
  EXPECT_FLOAT_EQ(engine::clock().timeScale(), 1.0f);
  // 54 + 7 frames at 60 a second make about 1.02 s, just past the delay.
  Step(7);  // past 1 s
  EXPECT_EQ(Played(), std::vector<std::string>{"tests/game/flow/fixtures/sounds/Win.wav"});  // once, and no Lose
  EXPECT_FLOAT_EQ(engine::clock().timeScale(), 0.0f);
  EXPECT_EQ(Game::state, GameState::pause);
  Step(120);
  EXPECT_EQ(Played().size(), 1u);
}

TEST_F(GameTest, FailShowsAtOnceAndALaterWinIsIgnored) {
  MakeGame();
  Step();
  game->GameFail();
  EXPECT_EQ(Game::state, GameState::pause);
  EXPECT_FLOAT_EQ(engine::clock().timeScale(), 0.0f);
  game->GameWin();
  game->GameFail();
  // 90 frames are 1.5 s, longer than the win's one-second delay, so a win wrongly accepted would
  // have been heard by now.
  Step(90);
  // The first catalogue entry for Lose plays, once.
  EXPECT_EQ(Played(), std::vector<std::string>{"tests/game/flow/fixtures/sounds/Lose.wav"});
}

// The board stands still under the time's-up card, at any speed: nothing is served or lost there.
TEST_F(GameTest, PreGameFailPausesAndHoldsTheBoardStill) {
  MakeGame();
  Step();
  engine::clock().SetTimeScale(8.0f);
  game->PreGameFail();
  EXPECT_EQ(Game::state, GameState::pause);
  EXPECT_FLOAT_EQ(engine::clock().timeScale(), 0.0f);
}

TEST_F(GameTest, PlayEndsFastForwardAndPauseStopsTime) {
  // No game is built here: Play and Pause are static and act on the shared state and clock.
  engine::clock().SetTimeScale(4.0f);
  Game::Play();
  EXPECT_EQ(Game::state, GameState::play);
  EXPECT_FLOAT_EQ(engine::clock().timeScale(), 1.0f);
  Game::Pause();
  EXPECT_EQ(Game::state, GameState::pause);
  EXPECT_FLOAT_EQ(engine::clock().timeScale(), 0.0f);
}

TEST_F(GameTest, RestartedGameBeginsAtTheFirstSubLevelOfTheSavedLevel) {
  // The save must be in the store before the first Step, when the game reads it.
  DataManager::SaveInt("levelIndex", 1);
  DataManager::SaveInt("coins", 40);
  MakeGame();
  Step();
  EXPECT_EQ(game->currentLevelIndex, 1);
  EXPECT_EQ(game->currentSubLevelIndex, 0);
  EXPECT_EQ(game->Coins(), 40);
}

TEST_F(GameTest, CoinChangesSaveAndNotify) {
  MakeGame();
  Step();
  int heard = 0;
  // The listener is added after start-up, so only the change below is counted.
  game->OnCoinsChanged.AddListener([&] { ++heard; });
  game->SetCoins(game->Coins() + 5);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(DataManager::LoadInt("coins", 0), 30);
}

}  // namespace
