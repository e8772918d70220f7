// Authored tweens: data checks and names, and a bound animation played, replayed and killed.
#include "engine/tween/authored_tween.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// Covers tweens described as data, from checking the description to playing it. AuthoredTweenFault
// returns an empty string for a usable description, or a message naming the bad field, and the
// name functions convert enums to text and back. The fixture then binds descriptions to a vec4
// through a getter and a setter, and steps a TweenManager by hand to see what the TweenAnimation
// writes. Restart works both on a live tween and after its tween was killed.
TEST(AuthoredTween, FaultsNameTheField) {
  struct Case {
    AuthoredTween authored;
    std::string fault;  // a piece of the message, empty for a good description
  };
  // Starts from the defaults, which the first case shows to be valid, so a reported fault can only
  // come from the fields a case changes.
  const auto with = [](auto change) {
    AuthoredTween s;
    change(s);
    return s;
  };
  // -1 is the one negative loop count allowed. A zero duration is fine by itself but not with
  // endless loops, whose legs would take no time.
  const Case cases[] = {
      {AuthoredTween{}, ""},
      {with([](AuthoredTween& s) { s.loops = -1; }), ""},
      {with([](AuthoredTween& s) { s.duration = 0; }), ""},
      {with([](AuthoredTween& s) { s.duration = -1; }), "duration -1"},
      {with([](AuthoredTween& s) { s.delay = -0.5f; }), "delay -0.5"},
      {with([](AuthoredTween& s) { s.loops = 0; }), "loops 0"},
      {with([](AuthoredTween& s) { s.loops = -3; }), "loops -3"},
      {with([](AuthoredTween& s) { s.loops = -1, s.duration = 0; }), "needs a duration"},
      {with([](AuthoredTween& s) { s.endValue.z = std::nanf(""); }), "endValue[2]"},
  };
  for (const Case& c : cases) {
    const std::string fault = AuthoredTweenFault(c.authored);
    // Searching for an empty piece succeeds in any string, so a good description needs an exact
    // comparison.
    if (c.fault.empty())
      EXPECT_EQ(fault, "");
    else
      EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
  }
}

TEST(AuthoredTween, NamesRoundTripAndUnknownNamesAreRejected) {
  // Walks the values from 0 through Value; a kind declared after Value would not be tried.
  for (int i = 0; i <= static_cast<int>(TweenKind::Value); ++i) {
    const auto kind = static_cast<TweenKind>(i);
    EXPECT_EQ(TweenKindFromName(TweenKindName(kind)), kind);
  }
  EXPECT_EQ(LoopTypeFromName("Yoyo"), LoopType::Yoyo);
  EXPECT_EQ(LoopTypeFromName(LoopTypeName(LoopType::Restart)), LoopType::Restart);
  EXPECT_FALSE(TweenKindFromName("scale").has_value());
  EXPECT_FALSE(LoopTypeFromName("PingPong").has_value());
}

class TweenAnimationTest : public ::testing::Test {
 protected:
  // The address of value is the target key, which lets KillTweensOf(&value) find the tween.
  void Bind(const AuthoredTween& authored) {
    animation.Bind(
        tweens, authored, &value, [this] { return value; }, [this](const glm::vec4& v) { value = v; },
        [this] { ++completed; });
  }
  // Adding 0.5 rounds to the nearest whole step, so a product just under 31 still runs 31 steps.
  // Both clocks advance together.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) tweens.Update(0.01f, 0.01f);
  }

  TweenManager tweens;
  // Declared after the manager, so it is destroyed first, while the manager still exists.
  TweenAnimation animation;
  glm::vec4 value{1, 1, 1, 0};
  int completed = 0;
};

// A refusal shake: 0.1 s out, back, twice (yoyo 4), waiting for code to play it.
TEST_F(TweenAnimationTest, WaitsForRestartAndReplaysFromItsStartEachTime) {
  AuthoredTween authored;
  authored.kind = TweenKind::Scale;
  authored.endValue = {1.3f, 0.8f, 1, 0};
  authored.duration = 0.1f;
  authored.loops = 4;
  authored.loopType = LoopType::Yoyo;
  authored.autoplay = false;
  Bind(authored);
  Run(1);
  EXPECT_EQ(value, glm::vec4(1, 1, 1, 0));
  EXPECT_FALSE(animation.IsPlaying());

  for (int play = 1; play <= 2; ++play) {
    animation.Restart();
    Run(0.1f);
    EXPECT_NEAR(value.x, 1.3f, 1e-3f);
    // The three remaining legs take 0.3 s and one spare step absorbs rounding. An even number of
    // yoyo legs ends back at the start value.
    Run(0.31f);
    EXPECT_EQ(value, glm::vec4(1, 1, 1, 0));
    EXPECT_EQ(completed, play);
  }
  // Restarting half-way jumps back to the start at once.
  animation.Restart();
  Run(0.05f);
  animation.Restart();
  EXPECT_EQ(value, glm::vec4(1, 1, 1, 0));
}

TEST_F(TweenAnimationTest, KilledWithItsTargetThenRestartedFromTheNewValue) {
  AuthoredTween authored;
  authored.kind = TweenKind::LocalMove;
  authored.endValue = {0, 2, 0, 0};
  authored.relative = true;
  authored.duration = 0.5f;
  authored.delay = 0.2f;
  authored.ease = Ease::Linear;
  Bind(authored);
  // The delay uses 0.2 s, leaving 0.25 s of the 0.5 s move.
  Run(0.45f);
  EXPECT_NEAR(value.y, 2.0f, 1e-3f);  // 1 -> 3, half-way
  tweens.KillTweensOf(&value);
  EXPECT_FALSE(animation.tween().IsActive());

  // The restarted tween must read this value when its delay ends: 10 + 2 gives 12, where the old
  // start would give 3.
  value = {0, 10, 0, 0};
  animation.Restart();
  Run(0.2f);
  EXPECT_EQ(value.y, 10.0f);  // in its delay again
  Run(0.5f);
  EXPECT_EQ(value.y, 12.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenAnimationTest, CounterAndFromDescriptions) {
  AuthoredTween counter;
  counter.kind = TweenKind::Counter;
  counter.endValue = {10, 0, 0, 0};
  counter.duration = 1;
  counter.realTime = true;
  value = {0, 0, 0, 0};
  Bind(counter);
  // Game time stands still, so only the real-time clock moves the counter. 37 of 100 steps leave
  // it unfinished for the rebinding below.
  for (int i = 0; i < 37; ++i) {
    tweens.Update(0, 0.01f);
    ASSERT_EQ(value.x, std::round(value.x));
  }

  AuthoredTween pop;
  pop.kind = TweenKind::Scale;
  pop.endValue = {0, 0, 0, 0};
  pop.from = true;
  pop.duration = 0.2f;
  value = {1, 1, 1, 1};
  Bind(pop);  // rebinding kills the counter
  // With from set, endValue is where the tween jumps when bound, before any update; it then runs
  // back to the value it found.
  EXPECT_EQ(value, glm::vec4(0, 0, 0, 0));
  Run(0.2f);
  EXPECT_EQ(value, glm::vec4(1, 1, 1, 1));
}

}  // namespace
}  // namespace engine
