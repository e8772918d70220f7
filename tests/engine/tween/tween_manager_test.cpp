// TweenManager behaviour: values and timings per kind, loops, delay, relative, time modes,
// complete versus kill, delayed calls, and callbacks that start or stop tweens mid-update.
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kFrame = 0.01f;

class TweenTest : public ::testing::Test {
 protected:
  // Steps whole frames of dt until `seconds` have passed, game and real time alike.
  void Run(float seconds, float dt = kFrame) {
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
  }

  // A float tween on `scale` (the key is the address of scale).
  Tween ScaleTo(float end, float duration) {
    return tweens.To<float>(
        &scale, [this] { return scale; }, [this](float v) { scale = v; }, end, duration);
  }

  TweenManager tweens;
  float scale = 1;
};

// Each kind of value, linear over 1 s: half-way at 0.5 s, exactly at the end after 1 s.
TEST_F(TweenTest, EveryKindReachesItsEndValueOnTime) {
  float f = 2;
  glm::vec3 v3{0, 0, 0};
  int counter = 0;
  std::vector<int> counterSeen;
  struct Case {
    std::string name;
    std::function<Tween()> make;
    std::function<glm::vec4()> read;
    glm::vec4 half;
    glm::vec4 end;
  };
  const Case cases[] = {
      {"float",
       [&] { return tweens.To<float>(&f, [&] { return f; }, [&](float x) { f = x; }, 4.0f, 1.0f); },
       [&] { return glm::vec4(f, 0, 0, 0); }, {3, 0, 0, 0}, {4, 0, 0, 0}},
      {"vec3",
       [&] {
         return tweens.To<glm::vec3>(&v3, [&] { return v3; }, [&](glm::vec3 x) { v3 = x; }, glm::vec3(2, -4, 8), 1.0f);
       },
       [&] { return glm::vec4(v3, 0); }, {1, -2, 4, 0}, {2, -4, 8, 0}},
      {"int counter",
       [&] {
         return tweens.FromTo<int>(&counter, 0, 100, 1.0f, [&](int x) {
           counter = x;
           counterSeen.push_back(x);
         });
       },
       [&] { return glm::vec4(static_cast<float>(counter), 0, 0, 0); }, {50, 0, 0, 0}, {100, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int completed = 0;
    Tween t = c.make().SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Run(0.5f);
    const glm::vec4 half = c.read();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(half[i], c.half[i], 0.02f);
    EXPECT_TRUE(t.IsPlaying());
    Run(0.51f);
    EXPECT_EQ(c.read(), c.end);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    Run(0.5f);  // nothing runs after the end
    EXPECT_EQ(completed, 1);
  }
  for (size_t i = 1; i < counterSeen.size(); ++i) ASSERT_LE(counterSeen[i - 1], counterSeen[i]);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  ScaleTo(2, 1);
  Run(0.5f);
  EXPECT_NEAR(scale, 1.75f, 1e-3f);
}

// The coin pulse: 1 -> 1.2 over 0.1 s, yoyo, two loops: peaks at 0.1 s and is back at 1 at 0.2 s.
TEST_F(TweenTest, YoyoPulseGoesThereAndBackEndingAtTheStart) {
  int completed = 0;
  Tween t = ScaleTo(1.2f, 0.1f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
  Run(0.1f, 0.005f);
  EXPECT_NEAR(scale, 1.2f, 1e-3f);
  Run(0.05f, 0.005f);
  // The way back plays the curve in reverse: half-way back is where out-quad is at one half.
  EXPECT_NEAR(scale, 1.15f, 2e-3f);
  Run(0.04f, 0.005f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completed, 0);
  Run(0.01f, 0.005f);
  EXPECT_EQ(scale, 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tweens.IsTweening(&scale));
}

struct LoopCase {
  int loops;
  LoopType type;
  float end;  // value when all loops are done, tweening 0 -> 1
};

TEST_F(TweenTest, LoopCountsEndWhereTheirLastLegEnds) {
  const LoopCase cases[] = {
      {1, LoopType::Yoyo, 1}, {2, LoopType::Yoyo, 0}, {3, LoopType::Yoyo, 1},
      {6, LoopType::Yoyo, 0}, {3, LoopType::Restart, 1},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
    scale = 0;
    Tween t = ScaleTo(1, 0.15f).SetLoops(c.loops, c.type);
    Run(0.15f * c.loops - 0.02f);
    EXPECT_TRUE(t.IsActive());
    Run(0.04f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(scale, c.end);
  }
}

TEST_F(TweenTest, OneLongFrameRunsThroughEveryLoop) {
  scale = 0;
  int completed = 0;
  ScaleTo(1, 0.1f).SetLoops(5, LoopType::Yoyo).OnComplete([&] { ++completed; });
  tweens.Update(3, 3);
  EXPECT_EQ(scale, 1.0f);
  EXPECT_EQ(completed, 1);
}

// The walking bounce: endless yoyo to 0.35 in 0.125 s legs; it never completes by itself.
TEST_F(TweenTest, EndlessYoyoKeepsGoingUntilKilled) {
  scale = 0;
  int completed = 0;
  Tween t = ScaleTo(0.35f, 0.125f).SetLoops(kLoopForever, LoopType::Yoyo).OnComplete([&] { ++completed; });
  float low = 1, high = -1;
  for (int i = 0; i < 1000; ++i) {
    tweens.Update(kFrame, kFrame);
    low = std::min(low, scale);
    high = std::max(high, scale);
  }
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_EQ(completed, 0);
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.34f);
  Run(0.06f);  // ten seconds is an even number of legs: this is 0.06 s up the next one
  EXPECT_NEAR(scale, 0.35f * EvaluateEase(Ease::OutQuad, 0.48f), 1e-3f);

  tweens.Kill(&scale);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completed, 0);
}

// Completing an endless tween ends it at the end of the leg it is on.
TEST_F(TweenTest, CompletingAnEndlessYoyoStopsAtTheEndOfItsCurrentLeg) {
  scale = 0;
  int completed = 0;
  ScaleTo(1, 0.1f).SetLoops(kLoopForever, LoopType::Yoyo).OnComplete([&] { ++completed; });
  Run(0.15f);  // on the way back
  EXPECT_EQ(tweens.Complete(&scale), 1);
  EXPECT_EQ(scale, 0.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tweens.IsTweening(&scale));
}

// Complete and kill, by target and by handle: only completing moves to the end and runs
// OnComplete (unless asked not to); OnKill runs whenever the tween goes away.
TEST_F(TweenTest, CompleteRunsCompletionAndKillDoesNot) {
  struct Case {
    std::string name;
    std::function<void(TweenManager&, Tween)> stop;
    bool atEnd;
    int completions;
  };
  const Case cases[] = {
      {"Complete(target)", [this](TweenManager& m, Tween) { m.Complete(&scale); }, true, 1},
      {"Complete(target, no callbacks)", [this](TweenManager& m, Tween) { m.Complete(&scale, false); }, true, 0},
      {"Kill(target)", [this](TweenManager& m, Tween) { m.Kill(&scale); }, false, 0},
      {"Kill(target, complete)", [this](TweenManager& m, Tween) { m.Kill(&scale, true); }, true, 1},
      {"handle Complete", [](TweenManager&, Tween t) { t.Complete(); }, true, 1},
      {"handle Kill", [](TweenManager&, Tween t) { t.Kill(); }, false, 0},
      {"KillTweensOf", [this](TweenManager& m, Tween) { m.KillTweensOf(&scale); }, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scale = 1;
    int completed = 0, killed = 0;
    Tween t = ScaleTo(5, 1).SetDelay(0.2f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Run(0.5f);
    const float before = scale;
    c.stop(tweens, t);
    EXPECT_EQ(scale, c.atEnd ? 5.0f : before);
    EXPECT_EQ(completed, c.completions);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(tweens.IsTweening(&scale));
    Run(1);
    EXPECT_EQ(scale, c.atEnd ? 5.0f : before);
    EXPECT_EQ(completed, c.completions);
  }
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, CompletingATweenStillInItsDelayReadsItsStartThenJumpsToTheEnd) {
  scale = 2;
  ScaleTo(3, 1).SetDelay(5).SetRelative();
  EXPECT_EQ(tweens.Complete(&scale), 1);
  EXPECT_EQ(scale, 5.0f);
}

TEST_F(TweenTest, KillAndCompleteOnlyTouchTheirTarget) {
  float other = 0;
  ScaleTo(2, 1);
  Tween o = tweens.To<float>(&other, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
  EXPECT_EQ(tweens.Kill(&scale), 1);
  EXPECT_EQ(tweens.Complete(&scale), 0);
  EXPECT_TRUE(o.IsPlaying());
  EXPECT_TRUE(tweens.IsTweening(&other));
  EXPECT_FALSE(tweens.IsTweening(&scale));
}

// The game's pattern: kill whatever runs on the target, then start a new pulse. The first stops
// on the spot, never completes, and the second starts from where the first was left.
TEST_F(TweenTest, SecondPulseAfterKillReplacesTheFirstAtOnce) {
  int firstDone = 0, secondDone = 0;
  Tween first = ScaleTo(1.2f, 0.1f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++firstDone; });
  Run(0.05f);
  const float left = scale;
  EXPECT_GT(left, 1.0f);

  tweens.Kill(&scale);
  Tween second = ScaleTo(1.2f, 0.1f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++secondDone; });
  first.SetLoops(kLoopForever).OnComplete([&] { firstDone += 100; });  // a stale handle does nothing
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(first == second);

  Run(0.1f);
  EXPECT_NEAR(scale, 1.2f, 1e-3f);
  Run(0.11f);
  EXPECT_EQ(scale, left);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
}

// At time scale 0 the frame loop passes gameDt 0: only real-time tweens and calls move.
TEST_F(TweenTest, RealTimeRunsWhileGameTimeStands) {
  float game = 0, real = 0;
  int gameCalls = 0, realCalls = 0;
  tweens.To<float>(&game, [&] { return game; }, [&](float v) { game = v; }, 1.0f, 0.5f);
  tweens.To<float>(&real, [&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.5f).SetIgnoreTimeScale();
  tweens.DelayedCall(0.3f, [&] { ++gameCalls; });
  tweens.DelayedCall(0.3f, [&] { ++realCalls; }, true);
  for (int i = 0; i < 100; ++i) tweens.Update(0, kFrame);
  EXPECT_EQ(real, 1.0f);
  EXPECT_EQ(realCalls, 1);
  EXPECT_EQ(game, 0.0f);
  EXPECT_EQ(gameCalls, 0);
  EXPECT_TRUE(tweens.IsTweening(&game));

  for (int i = 0; i < 60; ++i) tweens.Update(kFrame, 0);  // and the other way round
  EXPECT_EQ(game, 1.0f);
  EXPECT_EQ(gameCalls, 1);
}

// A delayed tween stands still during its delay and reads its start value when the delay ends;
// a relative one ends at that start plus its value.
TEST_F(TweenTest, DelayAndRelativeReadTheStartAfterTheDelay) {
  scale = 10;
  Tween t = ScaleTo(-30, 0.35f).SetDelay(0.15f).SetRelative().SetEase(Ease::InQuad);
  Run(0.1f);
  EXPECT_EQ(scale, 10.0f);
  scale = 100;  // someone else moves it before the tween starts
  Run(0.1f);
  EXPECT_LT(scale, 100.0f);
  EXPECT_GT(scale, 99.0f);  // 0.05 s into an in-quad: barely moved
  Run(0.35f);
  EXPECT_EQ(scale, 70.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, FromJumpsAtOnceAndTweensBackToTheCurrentValue) {
  scale = 1;
  ScaleTo(0, 0.2f).From();
  EXPECT_EQ(scale, 0.0f);  // before any update
  Run(0.1f);
  EXPECT_GT(scale, 0.5f);
  Run(0.11f);
  EXPECT_EQ(scale, 1.0f);

  ScaleTo(3, 0.2f).From(true);  // from 1 + 3 back to 1
  EXPECT_EQ(scale, 4.0f);
  Run(0.21f);
  EXPECT_EQ(scale, 1.0f);
}

TEST_F(TweenTest, DelayedCallRunsOnceAndCanBeKilledByHandleOrTarget) {
  int key = 0;
  int fired = 0, killedFired = 0, keyedFired = 0;
  Tween call = tweens.DelayedCall(1, [&] { ++fired; });
  Tween killed = tweens.DelayedCall(1, [&] { ++killedFired; });
  tweens.DelayedCall(1, [&] { ++keyedFired; }, false, &key);
  EXPECT_TRUE(tweens.IsTweening(&key));
  Run(0.5f);
  killed.Kill();
  EXPECT_EQ(tweens.Kill(&key), 1);
  Run(0.49f);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(call.IsActive());
  Run(0.02f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(killedFired + keyedFired, 0);
  EXPECT_FALSE(call.IsActive());
  Run(2);
  EXPECT_EQ(fired, 1);
}

TEST_F(TweenTest, PausedTweenHoldsAndStillCountsAsTweening) {
  Tween t = ScaleTo(2, 1).SetEase(Ease::Linear);
  Run(0.5f);
  t.Pause();
  Run(5);
  EXPECT_NEAR(scale, 1.5f, 1e-3f);
  EXPECT_TRUE(tweens.IsTweening(&scale));
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Run(0.51f);
  EXPECT_EQ(scale, 2.0f);
}

TEST_F(TweenTest, KeptTweenCanBeRestartedFromItsCapturedStart) {
  int completed = 0;
  Tween t = ScaleTo(2, 0.2f).SetAutoKill(false).OnComplete([&] { ++completed; });
  Run(0.21f);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(tweens.IsTweening(&scale));
  scale = 7;
  t.Restart();
  EXPECT_EQ(scale, 1.0f);  // back to the start it captured, at once
  Run(0.21f);
  EXPECT_EQ(scale, 2.0f);
  EXPECT_EQ(completed, 2);
  EXPECT_TRUE(t.IsActive());
}

// --- callbacks that change the set of tweens while Update walks it ---

// The heart break chain: when the swell ends, start the next tween on the same target.
TEST_F(TweenTest, CompletionCanStartTheNextTweenOnTheSameTarget) {
  bool hidden = false;
  ScaleTo(5, 0.75f).SetEase(Ease::OutBounce).SetIgnoreTimeScale().OnComplete([&] {
    ScaleTo(20, 0.25f).SetIgnoreTimeScale().OnComplete([&] { hidden = true; });
  });
  for (int i = 0; i < 75; ++i) tweens.Update(0, kFrame);
  EXPECT_EQ(scale, 5.0f);
  EXPECT_TRUE(tweens.IsTweening(&scale));
  tweens.Update(0, 0.1f);
  EXPECT_GT(scale, 5.0f);  // the new tween starts stepping on the next update
  for (int i = 0; i < 20; ++i) tweens.Update(0, kFrame);
  EXPECT_EQ(scale, 20.0f);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndCreateMidUpdate) {
  float a = 0, b = 0;
  int bDone = 0, made = 0;
  bool flooded = false;
  Tween self;
  std::string seen;
  // A tween whose update kills itself, then still uses what it captured: it sets one value and stops.
  self = ScaleTo(9, 1).OnUpdate([&, label = std::string(64, 'x')] {
    self.Kill();
    seen = label;
  });
  // A tween whose update completes another target and floods the pool with new tweens.
  tweens.To<float>(&a, [&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).OnUpdate([&] {
    tweens.Complete(&b);
    if (flooded) return;
    flooded = true;
    for (int i = 0; i < 50; ++i) tweens.DelayedCall(0.5f, [&] { ++made; });
  });
  tweens.To<float>(&b, [&] { return b; }, [&](float v) { b = v; }, 3.0f, 1.0f).OnComplete([&] { ++bDone; });

  tweens.Update(kFrame, kFrame);
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(seen.size(), 64u);
  const float afterKill = scale;
  EXPECT_EQ(b, 3.0f);
  EXPECT_EQ(bDone, 1);
  Run(1.1f);
  EXPECT_EQ(scale, afterKill);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(made, 50);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, CompletionMayRestartItsOwnTween) {
  int plays = 0;
  Tween t;
  t = ScaleTo(2, 0.1f).OnComplete([&] {
    if (++plays < 3) t.Restart();
  });
  Run(1);
  EXPECT_EQ(plays, 3);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(scale, 2.0f);
}

TEST_F(TweenTest, KillingTheTargetFromItsOwnCompletionEndsTheChain) {
  int started = 0;
  ScaleTo(2, 0.1f).OnComplete([&] {
    ++started;
    ScaleTo(3, 0.1f);
    tweens.Kill(&scale);  // also reaches the tween just made
  });
  Run(0.5f);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(scale, 2.0f);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, KilledSlotsAreReusedWithoutRevivingOldHandles) {
  Tween old = ScaleTo(2, 1);
  old.Kill();
  Tween fresh = ScaleTo(3, 1);
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(fresh.IsActive());
  old.Complete();
  EXPECT_TRUE(fresh.IsPlaying());
  EXPECT_EQ(tweens.activeCount(), 1u);
}

}  // namespace
}  // namespace engine
