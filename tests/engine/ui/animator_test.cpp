// Animator parameters and the motions they drive.
#include <algorithm>

#include "engine/ui/animator.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace testing_ui;
using engine::Animator;
using engine::AnimatorMotion;

namespace {

// Checks how a scale animation is driven by a named bool or by showing the object. Each test
// builds one animated object, pushes motions onto it, steps the scene and reads the local scale
// back. Motion values multiply the scale the object had at rest, so expected numbers depend on
// what was passed to MakeAnimated.
class AnimatorTest : public UiTest {
 protected:
  Animator* MakeAnimated(glm::vec3 restScale) {
    engine::GameObject* o = scene->CreateObject("display");
    o->transform().SetLocalScale(restScale);
    return o->AddComponent<Animator>();
  }
  // Steps the scene for seconds at 60 frames a second, tracking the x scale's range.
  void Run(float seconds, const Animator* a, float* lo = nullptr, float* hi = nullptr) {
    // Adding 0.5 rounds to the nearest step count, so 0.1 s gives 6 steps even if the float
    // product falls just under 6.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      scene->Step(1.0f / 60);
      float x = a->transform().localScale().x;
      if (lo) *lo = std::min(*lo, x);
      if (hi) *hi = std::max(*hi, x);
    }
  }
};

TEST_F(AnimatorTest, BoolsReadBackAndUnknownNamesReadFalse) {
  Animator* a = MakeAnimated(glm::vec3(1));
  a->parameters.push_back({"Open", true});
  EXPECT_TRUE(a->GetBool("Open"));
  EXPECT_FALSE(a->GetBool("Animate"));
  // Setting a name missing from parameters adds it.
  a->SetBool("Animate", true);
  a->SetBool("Open", false);
  EXPECT_TRUE(a->GetBool("Animate"));
  EXPECT_FALSE(a->GetBool("Open"));
}

TEST_F(AnimatorTest, ABoolPlaysALoopingPulseAndFalseRestoresTheRestScale) {
  Animator* a = MakeAnimated(glm::vec3(2));
  AnimatorMotion pulse;
  pulse.parameter = "Animate";
  pulse.from = glm::vec3(1);
  pulse.to = glm::vec3(1.2f);
  pulse.duration = 0.25f;
  a->motions.push_back(pulse);

  Run(0.5f, a);
  EXPECT_EQ(a->transform().localScale(), glm::vec3(2)) << "nothing plays while the bool is false";

  a->SetBool("Animate", true);
  // Started outside the expected range so the first sample replaces both.
  float lo = 10, hi = 0;
  Run(2.0f, a, &lo, &hi);  // eight legs: it keeps looping
  EXPECT_TRUE(a->IsPlaying(0));
  // Rest scale 2 times from 1 gives 2, and times to 1.2 gives 2.4.
  EXPECT_NEAR(lo, 2.0f, 0.01f);
  EXPECT_NEAR(hi, 2.4f, 0.01f);

  Run(0.1f, a);  // stop mid-leg
  a->SetBool("Animate", false);
  Run(0.1f, a);
  EXPECT_EQ(a->transform().localScale(), glm::vec3(2));
  EXPECT_FALSE(a->IsPlaying(0));
}

TEST_F(AnimatorTest, AShowMotionPlaysEachTimeTheObjectIsShown) {
  Animator* a = MakeAnimated(glm::vec3(1));
  AnimatorMotion show;  // no parameter: plays on show
  show.from = glm::vec3(0);
  show.to = glm::vec3(1);
  show.duration = 0.3f;
  show.loop = false;
  a->motions.push_back(show);
  // The motion was added while the object was already active, so hiding and showing it supplies
  // the trigger.
  a->gameObject().SetActive(false);
  a->gameObject().SetActive(true);

  Run(1.0f / 60, a);
  EXPECT_LT(a->transform().localScale().x, 0.01f) << "starts from nothing";
  // With the earlier step this makes 31 steps, past the 18 that 0.3 s takes.
  Run(0.5f, a);
  EXPECT_FLOAT_EQ(a->transform().localScale().x, 1.0f) << "holds the end value";

  a->gameObject().SetActive(false);
  // Hiding restores the rest scale at once, with no scene step between.
  EXPECT_EQ(a->transform().localScale(), glm::vec3(1));
  a->gameObject().SetActive(true);
  Run(0.1f, a);
  EXPECT_LT(a->transform().localScale().x, 1.0f) << "plays again";
}

}  // namespace
