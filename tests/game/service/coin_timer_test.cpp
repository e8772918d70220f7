// Coins (jump, tap, self-collection, no free spot) and the level timer.
#include "engine/core/log.h"
#include "engine/world/colliders.h"
#include "game/service/coin.h"
#include "game/service/game_timer.h"
#include "game/service/hud_calls.h"
#include "service_fixture.h"

namespace service_test {
namespace {

// Drives coins and the level timer through a real scene, frame by frame. CoinTest starts a board
// with no customers; its tests drop coins worth 4 at the origin and watch the level's coin list,
// which a coin joins when set and leaves when collected. TimerTest puts a 10 second timer on the
// same kind of board and checks what holds it and what lets it run. Time moves only through Step
// and Run, in frames of 0.05 s.
class CoinTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    MakeBoard({});
    Step();  // the board starts
  }
  Coin* Drop(float autoCollect = 10.0f, uint32_t mask = 0) {
    // Game::properties is read-only to its users, but the fixture created the object as non-const,
    // so casting and writing is well defined. The duration is in place before the coin exists.
    std::const_pointer_cast<Properties>(Game::properties)->coinAutoCollectDuration = autoCollect;
    engine::GameObject* o = scene->CreateObject("Coin");
    o->transform().SetPosition({0.0f, 0.0f, 0.0f});
    auto* coin = o->AddComponent<Coin>();
    // A mask of 0 selects no layer, so nothing on the board can block the landing spot.
    coin->collisionLayerMask = mask;
    coin->jumpDuration = 0.5f;
    coin->Set(4);
    return coin;
  }
};

TEST_F(CoinTest, JumpsInAnArcAndIsListedUntilCollected) {
  engine::Ref<Coin> coin = Drop();
  EXPECT_EQ(level->coins.size(), 1u);
  // Five frames of 0.05 s, which is half of the 0.5 s jump; the next run passes its end.
  Run(0.25f);
  EXPECT_GT(coin->transform().position().y, 0.9f) << "the arc peaks at half the duration";
  Run(0.5f);
  EXPECT_FLOAT_EQ(coin->transform().position().y, 0.0f);
}

TEST_F(CoinTest, CoinsLyingOnTheBoardAreCountedAsNotYetOnTheCounter) {
  EXPECT_EQ(service_hud::CoinsNotYetCounted(), 0);
  engine::Ref<Coin> first = Drop();
  Drop();
  EXPECT_EQ(service_hud::CoinsNotYetCounted(), 8) << "two coins worth 4 each";
  first->Collect();
  EXPECT_EQ(service_hud::CoinsNotYetCounted(), 4) << "a collected coin is the counter's (here: no HUD)";
}

TEST_F(CoinTest, TappedInMidJumpIsCollectedAtOnceAndOnlyOnce) {
  engine::Ref<Coin> coin = Drop();
  Run(0.1f);
  coin->Collect();
  coin->Collect();
  // Collect takes the coin off the list at once, but the object lives until the frame ends, so the
  // reference only turns empty after the Step below.
  EXPECT_TRUE(level->coins.empty());
  Step();
  EXPECT_FALSE(coin) << "destroyed at the end of the frame, its jump with it";
}

TEST_F(CoinTest, CollectsItselfInMidAir) {
  // Collecting after 0.2 s falls inside the 0.5 s jump, so the coin goes before it lands.
  engine::Ref<Coin> coin = Drop(0.2f);
  Run(0.3f);
  EXPECT_FALSE(coin);
  EXPECT_TRUE(level->coins.empty());
}

TEST_F(CoinTest, NoFreeSpotPaysAtOnceAndWarns) {
  engine::GameObject* cover = scene->CreateObject("Cover");
  cover->AddComponent<engine::SphereCollider>()->radius = 50.0f;
  engine::LogCapture log;
  // The cover and the log capture must exist before the drop, because the search for a spot runs
  // inside it. The mask has just the bit of the cover's layer.
  engine::Ref<Coin> coin = Drop(10.0f, 1u << cover->layer);
  EXPECT_TRUE(coin->collected());
  EXPECT_TRUE(level->coins.empty());
  EXPECT_TRUE(log.Contains("Could not find a valid position after multiple attempts.", engine::LogLevel::Warning));
}

TEST_F(CoinTest, CollectAllCoinsEmptiesTheBoard) {
  Drop();
  Drop();
  level->CollectAllCoins();
  EXPECT_TRUE(level->coins.empty());
}

TEST(GameTimerFormat, MinutesAndSecondsWithTwoDigitsAtLeast) {
  // Seconds are cut, not rounded: 125.7 is 2 minutes and 5.7 seconds, shown as 02:05. Minutes may
  // grow past two digits, as 6000 / 60 = 100 shows.
  const std::pair<float, const char*> cases[] = {
      {0.0f, "00:00"}, {125.7f, "02:05"}, {59.99f, "00:59"}, {60.0f, "01:00"}, {6000.0f, "100:00"}};
  for (auto [t, text] : cases) EXPECT_EQ(GameTimer::FormatTime(t), text) << t;
}

class TimerTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    MakeBoard({});
    timer = scene->CreateObject("Timer")->AddComponent<GameTimer>();
    timer->SetLevelTime(10.0f);
    Step();
  }
  GameTimer* timer = nullptr;
};

TEST_F(TimerTest, StandsWhileLockedPausedOrAtTimeScaleZero) {
  EXPECT_FLOAT_EQ(timer->timer, 10.0f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(timer->timer, 10.0f) << "locked";
  // The lock stays off from here on, so the pause and the zero time scale are each shown to stop
  // the timer on their own.
  timer->SetTimerLocked(false);
  Game::Pause();
  Run(1.0f);
  EXPECT_FLOAT_EQ(timer->timer, 10.0f) << "paused";
  Game::Play();
  engine::clock().SetTimeScale(0.0f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(timer->timer, 10.0f) << "time scale 0";
  engine::clock().SetTimeScale(1.0f);
  Run(1.0f);
  EXPECT_NEAR(timer->timer, 9.0f, 1e-3f);
}

TEST_F(TimerTest, RunningOutLocksAtZeroAndExtraTimeCountsAgain) {
  timer->SetLevelTime(0.0f);
  timer->timer = 0.0f;
  timer->SetTimerLocked(false);
  engine::LogCapture log;
  Step();
  EXPECT_TRUE(log.Contains("Time Left < Fail"));
  EXPECT_TRUE(timer->timerLocked);
  EXPECT_FLOAT_EQ(timer->timer, 0.0f);
  // Running out has locked the timer, so adding time must also unlock it: 0 + 30 - 1 second run =
  // 29.
  timer->AddExtraTime(30.0f);
  Run(1.0f);
  EXPECT_NEAR(timer->timer, 29.0f, 1e-3f);
}

}  // namespace
}  // namespace service_test
