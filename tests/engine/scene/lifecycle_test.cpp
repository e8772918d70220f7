// Lifecycle order, activation, deferred destruction and handles.
#include "tests/engine/scene/scene_fixture.h"

using namespace testing_scene;
using engine::GameObject;
using engine::Ref;

namespace {

using Lifecycle = SceneTest;

// Making the component on an active object journals Awake and OnEnable before any frame runs.
// Start waits for the first Step and comes just before that frame's Update, so a new component
// gets both in the same frame.
TEST_F(Lifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  Recorder* r = Make("a");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
  EXPECT_EQ(r->updates, 1);
}

// A component that feeds the others (pointer events it queues) asks to update first: it does so
// before components made earlier, which keep their creation order after it; LateUpdate is untouched.
struct Feeder : Recorder {
  // The request is made in the constructor, so it is in place before AddComponent hands the
  // component back.
  Feeder() : Recorder("feeder") { UpdateBeforeOthers(); }
};

TEST_F(Lifecycle, AComponentThatAsksToUpdateFirstDoesSoBeforeEarlierOnes) {
  Make("a");
  Make("b");
  scene->CreateObject("f")->AddComponent<Feeder>();
  Step();
  // The first frame also journals the one-time callbacks. Clearing after it leaves the second
  // frame's updates alone to compare.
  Journal().clear();
  Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"feeder.Update", "a.Update", "b.Update"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrameAndIsNotUpdatedTwice) {
  Recorder* spawner = Make("s");
  Recorder* child = nullptr;
  spawner->onUpdate = [&] {
    // The guard keeps it to one child, since the spawner updates again in the second Step.
    if (!child) child = Make("c");
  };
  Step();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->updates, 0);
  EXPECT_FALSE(child->started());
  Step();
  EXPECT_TRUE(child->started());
  EXPECT_EQ(child->updates, 1);
  // Start ran before the child's first update.
  auto& j = Journal();
  // If Start never ran, find gives end() and the comparison below fails.
  auto start = std::find(j.begin(), j.end(), "c.Start");
  auto update = std::find(j.begin(), j.end(), "c.Update");
  EXPECT_LT(start, update);
}

// Unlike a child made in Update, one made in Start still joins the running frame: a single Step
// gives b its update.
TEST_F(Lifecycle, ObjectCreatedDuringStartIsStartedAndUpdatedThatFrame) {
  Recorder* a = Make("a");
  Recorder* b = nullptr;
  a->onStart = [&] { b = Make("b"); };
  Step();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->updates, 1);
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivationAndEnablesEachTime) {
  GameObject* o = scene->CreateObject("o");
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>();
  // Setting the tag after AddComponent is early enough here: the object is inactive, so Awake has
  // not run and nothing was journaled under another name.
  r->tag = "o";
  EXPECT_TRUE(Journal().empty());
  o->SetActive(true);
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnEnable"}));
}

TEST_F(Lifecycle, ChildFollowsParentActivity) {
  Recorder* parent = Make("p");
  Recorder* child = Make("c", &parent->gameObject());
  parent->gameObject().SetActive(false);
  EXPECT_FALSE(child->isActiveAndEnabled());
  // The child's own flag stays true. Only the combined state, which takes the parent into account,
  // turns false.
  EXPECT_TRUE(child->gameObject().activeSelf());
  EXPECT_FALSE(child->gameObject().activeInHierarchy());
  Step();
  EXPECT_EQ(child->updates, 0);
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrameAndTakesTheSubtreeAsItIsThen) {
  Recorder* root = Make("root");
  Recorder* kept = Make("kept", &root->gameObject());
  Recorder* late = Make("late");
  // Handles are taken up front because the raw pointers may dangle after the Step.
  Ref<Recorder> rootRef(root), keptRef(kept), lateRef(late);
  bool stillThereInUpdate = false;
  late->onUpdate = [&] {
    // The update count is raised before this callback runs, so it reads 1 during the first frame.
    if (late->updates == 1) {
      scene->Destroy(&root->gameObject());
      // Parented after the Destroy call but within the frame: goes with the subtree.
      late->transform().SetParent(&root->transform());
      stillThereInUpdate = static_cast<bool>(rootRef);
      kept->transform().SetParent(nullptr);  // moved out before the frame ends: survives
    }
  };
  Step();
  EXPECT_TRUE(stillThereInUpdate);
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(lateRef);
  EXPECT_TRUE(keptRef);
}

TEST_F(Lifecycle, HandleReadsEmptyAfterDestructionAndSlotReuseDoesNotResurrectIt) {
  Recorder* r = Make("a");
  Ref<GameObject> obj(&r->gameObject());
  Ref<Recorder> comp(r);
  engine::Destroy(&r->gameObject());
  // Destroy only marks the object. The handle stays filled until the frame ends in Step.
  EXPECT_TRUE(obj);
  Step();
  EXPECT_FALSE(obj);
  EXPECT_FALSE(comp);
  EXPECT_EQ(comp.get(), nullptr);
  Make("b");  // may reuse the freed slot with a new generation
  EXPECT_FALSE(obj);
  EXPECT_EQ(Journal().back(), "b.OnEnable");
}

// The second Destroy in the same frame adds nothing: OnDisable and OnDestroy appear once each.
// Update still runs first, because the removal waits for the end of the frame.
TEST_F(Lifecycle, DestroyRunsDisableThenDestroyOnce) {
  Recorder* r = Make("a");
  Step();
  Journal().clear();
  engine::Destroy(&r->gameObject());
  engine::Destroy(&r->gameObject());
  Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
  Recorder* r = Make("a");
  // The object is fetched before the Step, as r must not be used once the component is gone.
  GameObject* o = &r->gameObject();
  engine::Destroy(r);
  Step();
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(scene->Find("a"), o);
}

TEST_F(Lifecycle, LookupsInChildrenRespectInactiveFlag) {
  GameObject* root = scene->CreateObject("root");
  GameObject* hidden = scene->CreateObject("hidden", root);
  hidden->SetActive(false);
  // This is the tree's only Recorder and it sits on an inactive object, so a lookup finds it only
  // when passed true.
  hidden->AddComponent<Recorder>();
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
  EXPECT_EQ(scene->FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(scene->FindObjectOfType<Recorder>(true), nullptr);
}

// Objects made after BeginConstruction are active but get no callbacks until EndConstruction. It
// then walks from the root down, and each component gets Awake and OnEnable together before the
// next one wakes.
TEST_F(Lifecycle, ConstructionDefersAwakeUntilTheTreeExists) {
  scene->BeginConstruction();
  GameObject* root = scene->CreateObject("root");
  auto* a = root->AddComponent<Recorder>();
  a->tag = "a";
  GameObject* child = scene->CreateObject("child", root);
  auto* b = child->AddComponent<Recorder>();
  b->tag = "b";
  EXPECT_TRUE(Journal().empty());
  scene->EndConstruction(root);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

}  // namespace
