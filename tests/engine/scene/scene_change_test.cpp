// Objects kept across scene changes: MoveKeptObjectsTo carries a marked root with its subtree,
// its routines, delayed calls and pending start into the next scene; the rest dies with the old.
#include "tests/engine/scene/scene_fixture.h"

using namespace testing_scene;
using engine::GameObject;
using engine::Ref;

namespace {

struct Ticker : engine::Component {
  int ticks = 0;
  int invoked = 0;
  void Start() override {
    StartRoutine(Tick());
    Invoke("Later", 0.25f, [this] { ++invoked; });
  }
  engine::Routine Tick() {
    for (;;) {
      co_await engine::NextFrame();
      ++ticks;
    }
  }
};

using SceneChange = SceneTest;

TEST_F(SceneChange, AKeptRootMovesWithItsSubtreeRoutinesAndDelayedCalls) {
  GameObject* kept = scene->CreateObject("Manager");
  Ticker* ticker = kept->AddComponent<Ticker>();
  Recorder* child = Make("child", kept);
  child->gameObject().KeepAcrossScenes();  // a child marks its root
  Recorder* other = Make("other");
  Step();  // started: the routine and the delayed call exist in the old scene
  ASSERT_TRUE(kept->keptAcrossScenes());
  const Ref<Ticker> tickerRef(ticker);
  const Ref<Recorder> childRef(child), otherRef(other);

  auto next = std::make_unique<engine::Scene>("Next");
  Recorder* fresh = next->CreateObject("fresh")->AddComponent<Recorder>("fresh");
  scene->MoveKeptObjectsTo(*next);
  scene.reset();  // the old scene dies: only what was not kept goes with it

  EXPECT_FALSE(otherRef);
  ASSERT_TRUE(tickerRef);
  ASSERT_TRUE(childRef);
  EXPECT_EQ(&tickerRef->scene(), next.get());
  EXPECT_EQ(&childRef->scene(), next.get());
  EXPECT_EQ(next->Find("Manager"), &tickerRef->gameObject());
  EXPECT_EQ(next->FindObjectOfType<Ticker>(), tickerRef.get());
  // Moved components run after the next scene's own, in their old order.
  const int before = tickerRef->ticks;
  for (int i = 0; i < 3; ++i) next->Step(0.1f);
  EXPECT_EQ(tickerRef->ticks, before + 3) << "the routine did not move along";
  EXPECT_EQ(tickerRef->invoked, 1) << "the delayed call did not move along";
  EXPECT_EQ(childRef->updates, 4);
  EXPECT_EQ(fresh->updates, 3);
  next.reset();
  EXPECT_FALSE(tickerRef);
}

TEST_F(SceneChange, UnmarkedOrDestroyedRootsStayBehind) {
  GameObject* doomed = scene->CreateObject("Doomed");
  doomed->KeepAcrossScenes();
  scene->Destroy(doomed);
  GameObject* plain = scene->CreateObject("Plain");
  auto next = std::make_unique<engine::Scene>("Next");
  scene->MoveKeptObjectsTo(*next);
  EXPECT_EQ(next->objectCount(), 0u);
  EXPECT_EQ(scene->Find("Plain"), plain);
}

}  // namespace
