// Routines and delayed calls: when steps run, what ends them, re-entrancy.
#include "tests/engine/scene/scene_fixture.h"

using namespace testing_scene;
using engine::Routine;
using engine::RoutineHandle;

namespace {

using Routines = SceneTest;

// Runs coroutines and delayed calls on components, steps the scene by fixed amounts and counts how
// often each body was resumed. StartRoutine runs a body up to its first co_await, so the counters
// read one before any Step, and each finished wait adds one. The counting loops have no end of
// their own: they stop when their owner is deactivated or destroyed, or its routines are stopped.
// Routines write through raw pointers to test locals, which must outlive the steps.
Routine Count(int* steps, float wait) {
  for (;;) {
    ++*steps;
    co_await engine::WaitSeconds(wait);
  }
}

// Same loop as Count, but its wait runs on real time and so ignores the time scale.
Routine CountReal(int* steps, float wait) {
  for (;;) {
    ++*steps;
    co_await engine::WaitSecondsRealtime(wait);
  }
}

TEST_F(Routines, FirstStepRunsInsideTheStartCall) {
  Recorder* r = Make("a");
  int steps = 0;
  r->StartRoutine(Count(&steps, 1.0f));
  EXPECT_EQ(steps, 1);
}

// Ten steps of 0.1 s at scale 0 move real time by 1.0 s and game time by nothing. The game wait
// therefore still needs its full 0.5 s, which the five steps at scale 1 supply.
TEST_F(Routines, GameWaitStandsAtTimeScaleZeroWhileRealWaitRuns) {
  Recorder* r = Make("a");
  int game = 0, real = 0;
  r->StartRoutine(Count(&game, 0.5f));
  r->StartRoutine(CountReal(&real, 0.5f));
  engine::clock().SetTimeScale(0);
  for (int i = 0; i < 10; ++i) Step(0.1f);
  EXPECT_EQ(game, 1);
  EXPECT_EQ(real, 3);  // resumed at 0.5 s and 1.0 s of real time
  engine::clock().SetTimeScale(1);
  for (int i = 0; i < 5; ++i) Step(0.1f);
  EXPECT_EQ(game, 2);
}

struct EndCase {
  const char* name;
  std::function<void(SceneTest&, Recorder*)> act;
};

// The parameter is a case number, used both by the switch in the test and as the index of the name
// table.
class RoutineEnders : public SceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoutineEnders, DeactivationAndDestructionEndRoutinesAndDelayedCalls) {
  Recorder* r = Make("a");
  int steps = 0, calls = 0;
  r->StartRoutine(Count(&steps, 0.1f));
  r->Invoke("Later", 0.3f, [&] { ++calls; });
  switch (GetParam()) {
    case 0: r->gameObject().SetActive(false); break;
    case 1: engine::Destroy(&r->gameObject()); break;
    case 2: {  // deactivating an ancestor counts too
      auto* parent = scene->CreateObject("parent");
      // The routine is already running when its object gets a new parent, so the deactivation has
      // to reach it through the changed hierarchy.
      r->transform().SetParent(&parent->transform());
      parent->SetActive(false);
      break;
    }
  }
  // One second in total, well past the 0.1 s wait and the 0.3 s call, so anything still alive
  // would show up in the counters.
  for (int i = 0; i < 10; ++i) Step(0.1f);
  // Destruction waits for the end of the frame, so the routine still takes the step due in it.
  EXPECT_EQ(steps, GetParam() == 1 ? 2 : 1);
  EXPECT_EQ(calls, 0);
  // Ended routines must also leave the scene's table, not merely stop being resumed.
  EXPECT_EQ(scene->routines().count(), 0u);
}
std::string EnderName(const ::testing::TestParamInfo<int>& info) {
  // The order must match the case numbers in the switch. Test names may hold just letters, digits
  // and underscores, hence no spaces.
  static const char* const names[] = {"Deactivated", "Destroyed", "AncestorDeactivated"};
  return names[info.param];
}
INSTANTIATE_TEST_SUITE_P(Enders, RoutineEnders, ::testing::Values(0, 1, 2), EnderName);

// Disabling a component is weaker than deactivating its object: the routines it started go on.
TEST_F(Routines, DisablingOnlyTheComponentKeepsRoutines) {
  Recorder* r = Make("a");
  int steps = 0;
  r->StartRoutine(Count(&steps, 0.1f));
  r->SetEnabled(false);
  for (int i = 0; i < 3; ++i) Step(0.1f);
  EXPECT_GT(steps, 1);
}

// Two steps reach 0.2 s, short of 0.25 s; the third reaches 0.3 s and makes the call, and the
// fourth shows that it does not repeat.
TEST_F(Routines, DelayedCallsByNameRunOnceAndCancelByName) {
  Recorder* r = Make("a");
  int a = 0, b = 0;
  r->Invoke("A", 0.25f, [&] { ++a; });
  r->Invoke("B", 0.25f, [&] { ++b; });
  EXPECT_TRUE(r->IsInvoking("B"));
  r->CancelInvoke("B");
  EXPECT_FALSE(r->IsInvoking("B"));
  Step(0.1f);
  Step(0.1f);
  EXPECT_EQ(a, 0);
  Step(0.1f);
  Step(0.1f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

Routine WaitFor(RoutineHandle other, std::vector<std::string>* log) {
  co_await other;
  log->push_back("after");
}

Routine Frames(int n, std::vector<std::string>* log) {
  for (int i = 0; i < n; ++i) {
    log->push_back("frame");
    co_await engine::NextFrame();
  }
}

// The inner routine logs once at the start and once in the first Step, then ends in the second.
// The third Step leaves room for the waiter, whose entry must come last.
TEST_F(Routines, AwaitingAnotherRoutineResumesWhenItEnds) {
  Recorder* r = Make("a");
  std::vector<std::string> log;
  RoutineHandle inner = r->StartRoutine(Frames(2, &log));
  r->StartRoutine(WaitFor(inner, &log));
  EXPECT_EQ(log, (std::vector<std::string>{"frame"}));
  Step();
  Step();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"frame", "frame", "after"}));
  EXPECT_FALSE(inner.running());
}

Routine EndOfFrameOnce(std::vector<std::string>* log) {
  co_await engine::EndOfFrame();
  log->push_back("end");
}

TEST_F(Routines, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
  Recorder* r = Make("a");
  std::vector<std::string> log;
  r->onUpdate = [&] {
    // Started before "update" is logged, yet "end" comes second, because the routine suspends at
    // its first wait without logging.
    if (r->updates == 1) r->StartRoutine(EndOfFrameOnce(&log));
    log.push_back("update");
  };
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "end"}));
}

Routine StopsItselfThenWaits(Recorder* owner, int* steps) {
  ++*steps;
  co_await engine::NextFrame();
  // Stopping the routine that is executing must not tear down its frame at once; it runs on to the
  // next co_await and is not resumed, so the count ends at 2.
  owner->StopAllRoutines();
  ++*steps;  // the current step goes on to its next wait
  co_await engine::NextFrame();
  ++*steps;
}

Routine StartsAndDestroys(Recorder* owner, Recorder* victim, int* started) {
  co_await engine::NextFrame();
  // Adds a routine while the scene is in the middle of resuming them, which must not disturb that
  // pass.
  owner->StartRoutine(Count(started, 0.1f));
  engine::Destroy(&victim->gameObject());
}

TEST_F(Routines, StartStopAndDestroyFromInsideUpdatesAndRoutines) {
  Recorder* a = Make("a");
  Recorder* b = Make("b");
  int selfSteps = 0, started = 0, victimSteps = 0;
  RoutineHandle self = a->StartRoutine(StopsItselfThenWaits(a, &selfSteps));
  EXPECT_EQ(selfSteps, 1);
  b->StartRoutine(Count(&victimSteps, 0.05f));
  Recorder* c = Make("c");
  c->StartRoutine(StartsAndDestroys(c, b, &started));
  // An update that stops another component's routines and starts its own.
  RoutineHandle fromUpdate;
  a->onUpdate = [&] {
    // The second frame is chosen because a's other routine stops all of a's routines in the first.
    // The 10 s wait keeps this one suspended, hence still running, at the end.
    if (a->updates == 2) fromUpdate = a->StartRoutine(Count(&started, 10.0f));
  };
  for (int i = 0; i < 4; ++i) Step(0.1f);
  EXPECT_FALSE(self.running());
  EXPECT_EQ(selfSteps, 2);
  // Both the routine begun by c and the one begun in a's update add to this counter, one each at
  // their first step.
  EXPECT_GE(started, 2);
  EXPECT_TRUE(fromUpdate.running());
  EXPECT_EQ(scene->Find("b"), nullptr);
  EXPECT_EQ(victimSteps, 2);  // its first step, then one in the frame it was destroyed
}

}  // namespace
